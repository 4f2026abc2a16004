/* Entry point of amberstrand-daemon: command line, logs, session, RPC, loop. */
int main(int argc, char **argv)
{
    return 1;
}
