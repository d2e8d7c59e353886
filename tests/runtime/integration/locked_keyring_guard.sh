#!/bin/bash
# Runs "kestrand-cli guard --profile" on a Secret Service of its own (run it under
# dbus-run-session) that holds the account's keys and is then locked, and records every
# desktop notification sent on that bus.
#   locked_keyring_guard.sh CLI ACCOUNT_ID NOTIFICATIONS_FILE PID_FILE
# The keys come from KESTRAND_API_KEY and KESTRAND_API_SECRET.
set -eu
cli=$1 id=$2 notifications=$3 pidfile=$4
echo -n kestrand-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
"$cli" accounts set-keys "$id" --demo >/dev/null
unset KESTRAND_API_KEY KESTRAND_API_SECRET
dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
  org.freedesktop.Secret.Service.Lock array:objpath:/org/freedesktop/secrets/aliases/default >/dev/null
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
  >"$notifications" 2>/dev/null &
# The monitor's first line says it is listening.
for _ in $(seq 50); do
  [ -s "$notifications" ] && break
  sleep 0.1
done
echo $$ >"$pidfile"
exec "$cli" guard --profile
