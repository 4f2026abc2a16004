"""History and tree operations of a branch move: merge base, three-way merge
of trees and the paths a change touches.

Merge rules: a path changed on one side only takes that side; a path changed
on both sides to the same content takes it; a file changed on both sides to
different contents keeps the uploaded version at the path and the server's
version under a conflict name; a file against a folder keeps the folder and
moves the file to a conflict name; a change against a deletion keeps the
change, so a merge never loses content.
"""

import heapq

import formats
from formats import ZERO_ID
from store import NotFound


def ancestors(store, repo_id, head):
    """Ids of every stored commit reachable from head, head included."""
    seen, todo = set(), [head]
    while todo:
        cid = todo.pop()
        if cid in seen or not store.has_commit(repo_id, cid):
            continue
        seen.add(cid)
        c = store.commit(repo_id, cid)
        todo.extend(p for p in (c.get("parent_id"), c.get("second_parent_id")) if p)
    return seen


def merge_base(store, repo_id, server_head, uploaded, fallback=None):
    """The newest commit of the uploaded history that the server head's
    history holds. An uploaded history cut short by commits that never
    reached the server falls back to fallback (the head this client last
    synced with) when the server's history holds it; else None."""
    server_history = ancestors(store, repo_id, server_head)
    heap, seen = [], set()

    def push(cid):
        if cid and cid not in seen and store.has_commit(repo_id, cid):
            seen.add(cid)
            heapq.heappush(heap, (-store.commit(repo_id, cid)["ctime"], cid))

    push(uploaded)
    while heap:
        _, cid = heapq.heappop(heap)
        if cid in server_history:
            return cid
        c = store.commit(repo_id, cid)
        push(c.get("parent_id"))
        push(c.get("second_parent_id"))
    if fallback and fallback in server_history:
        return fallback
    return None


class TreeMerge:
    def __init__(self, store, repo_id, version, other_modifier, other_mtime):
        self.store, self.repo_id, self.version = store, repo_id, version
        # Used for the conflict name where entries carry no modifier (version 0).
        self.other_modifier, self.other_mtime = other_modifier, other_mtime
        self.conflict = False

    def _entries(self, oid):
        if oid is None:
            return {}
        return {e.name: e for e in self.store.dir_entries(self.repo_id, self.version, oid)}

    def merge(self, base, server, uploaded):
        """Merges three directory ids (None = absent); returns the merged id."""
        b, s, u = self._entries(base), self._entries(server), self._entries(uploaded)
        result, displaced = {}, []
        for name in sorted(set(b) | set(s) | set(u)):
            be, se, ue = b.get(name), s.get(name), u.get(name)
            entry = self._merge_entry(be, se, ue, displaced)
            if entry is not None:
                result[name] = entry
        for e in displaced:
            self.conflict = True
            modifier = e.modifier if e.modifier is not None else self.other_modifier
            mtime = e.mtime or self.other_mtime
            name, k = formats.conflict_path(e.name, modifier, mtime), 1
            while name in result:
                name = formats.conflict_path(e.name, modifier, mtime + k)
                k += 1
            result[name] = e.copy(name=name)
        return self.store.write_dir(self.repo_id, self.version, result.values())

    def _merge_entry(self, be, se, ue, displaced):
        def same(x, y):
            return x.same_content(y) if x is not None else y is None

        if same(se, ue):
            return ue
        if same(be, ue):
            return se
        if same(be, se):
            return ue
        s_dir = se is not None and se.is_dir
        u_dir = ue is not None and ue.is_dir
        if (s_dir or se is None) and (u_dir or ue is None):
            # Both sides changed a folder, or one changed what the other
            # removed: merge inside, the removed side counting as empty.
            base_id = be.id if be is not None and be.is_dir else None
            oid = self.merge(base_id, se.id if se else ZERO_ID, ue.id if ue else ZERO_ID)
            if oid == ZERO_ID and (se is None or ue is None):
                return None
            return (ue or se).copy(id=oid)
        if se is None:
            return ue
        if ue is None:
            return se
        if s_dir:
            displaced.append(ue)
            return se
        displaced.append(se)
        return ue


def merge_trees(store, repo_id, version, base_root, server_root, uploaded_root,
                other_modifier, other_mtime):
    """Three-way merge; returns (merged root id, whether a conflict copy was made)."""
    m = TreeMerge(store, repo_id, version, other_modifier, other_mtime)
    root = m.merge(base_root, server_root, uploaded_root)
    return root, m.conflict


def changed_paths(store, repo_id, version, old_root, new_root, prefix=""):
    """Paths (without a leading "/") of the files and folders that differ
    between two trees; a removed or added folder lists everything in it."""
    if old_root == new_root:
        return []
    try:
        old = {e.name: e for e in store.dir_entries(repo_id, version, old_root or ZERO_ID)}
        new = {e.name: e for e in store.dir_entries(repo_id, version, new_root or ZERO_ID)}
    except NotFound:
        return []
    out = []
    for name in sorted(set(old) | set(new)):
        o, n = old.get(name), new.get(name)
        if o is not None and o.same_content(n):
            continue
        path = prefix + name
        o_dir = o.id if o is not None and o.is_dir else None
        n_dir = n.id if n is not None and n.is_dir else None
        if (o is not None and not o.is_dir) or (n is not None and not n.is_dir):
            out.append(path)
        if o_dir or n_dir:
            if o is None or n is None:
                out.append(path)
            out.extend(changed_paths(store, repo_id, version, o_dir, n_dir, path + "/"))
    return out
