"""Generated trees of the benchmarks (fixed seed).

gen_tree.py generate ROOT KIND SCALE SEED
    KIND "mixed": 20,000 files, about 1 GiB (many small files, 100 of 2-6 MiB,
    5 of 50-100 MiB); "small": 100,000 files of 1-4 KiB; "single": one file of
    2 GiB. Folders of 100 files nested two levels. SCALE multiplies counts and
    sizes.
gen_tree.py change SEED ROOT [ROOT...]
    Changes 1% of the files of the first ROOT (new bytes at their start), and
    the same files of the other roots alike.
gen_tree.py rewrite SEED ROOT [ROOT...]
    Rewrites every file of the first ROOT whole with new bytes of the same
    length, and the same files of the other roots alike.
"""
import os
import random
import sys


def generate(root, kind, scale, seed):
    rng = random.Random(seed)

    def count(n):
        return max(1, round(n * scale))

    if kind == "mixed":
        sizes = [rng.randint(50 << 20, 100 << 20) for _ in range(count(5))]
        sizes += [rng.randint(2 << 20, 6 << 20) for _ in range(count(100))]
        n = count(20000)
        sizes += [rng.randint(0, 24 << 10) for _ in range(n - len(sizes))]
    elif kind == "small":
        sizes = [rng.randint(1 << 10, 4 << 10) for _ in range(count(100000))]
    else:
        sizes = [count(2 << 30)]
    rng.shuffle(sizes)
    for i, size in enumerate(sizes):
        d = os.path.join(root, "d%02d" % (i // 1000), "s%02d" % (i // 100 % 10))
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, "f%06d.bin" % i), "wb") as f:
            left = size
            while left:
                n = min(left, 64 << 20)
                f.write(rng.randbytes(n))
                left -= n


def change_one_percent(seed, roots):
    first = roots[0]
    files = sorted(os.path.relpath(os.path.join(d, f), first)
                   for d, _, fs in os.walk(first) for f in fs)
    rng = random.Random(seed + 1)
    for rel in rng.sample(files, max(1, len(files) // 100)):
        data = rng.randbytes(4096)
        for top in roots:
            with open(os.path.join(top, rel), "r+b") as f:
                f.write(data)


def rewrite(seed, roots):
    first = roots[0]
    files = sorted(os.path.relpath(os.path.join(d, f), first)
                   for d, _, fs in os.walk(first) for f in fs)
    rng = random.Random(seed + 2)
    for rel in files:
        left = os.path.getsize(os.path.join(first, rel))
        outs = [open(os.path.join(top, rel), "r+b") for top in roots]
        while left:
            data = rng.randbytes(min(left, 64 << 20))
            for f in outs:
                f.write(data)
            left -= len(data)
        for f in outs:
            f.close()


if __name__ == "__main__":
    if len(sys.argv) == 6 and sys.argv[1] == "generate":
        generate(sys.argv[2], sys.argv[3], float(sys.argv[4]), int(sys.argv[5]))
    elif len(sys.argv) >= 4 and sys.argv[1] == "change":
        change_one_percent(int(sys.argv[2]), sys.argv[3:])
    elif len(sys.argv) >= 4 and sys.argv[1] == "rewrite":
        rewrite(int(sys.argv[2]), sys.argv[3:])
    else:
        sys.exit(__doc__)
