"""What the tests of the installed program stand on: a private desktop, a user at it, and real servers."""
