#!/bin/sh
# Sent to the panel with a firmware image: the panel runs it after the
# upload. It unpacks the image that arrived as /root.tar.gz over the system
# and removes it; the panel's own start-up does the rest.
set -e
if [ -f /root.tar.gz ]; then
    tar -xzf /root.tar.gz -C /
    rm -f /root.tar.gz
fi
sync
