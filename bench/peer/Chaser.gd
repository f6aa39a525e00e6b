# Chases a fixed target: a fresh mesh path every 0.5 s, 3.5 units/s along it, with gravity.
extends KinematicBody

var target = Vector3()
var navigation
var path = PoolVector3Array()
var next = 0
var since_replan = 1.0
var fall = 0.0


func _process(delta):
	since_replan += delta
	var position = translation
	if since_replan >= 0.5 or path.size() == 0:
		since_replan = 0.0
		path = navigation.get_simple_path(position, target)
		next = 1
	while next < path.size() and Vector2(path[next].x - position.x, path[next].z - position.z).length() < 0.3:
		next += 1
	var direction = Vector3()
	if next < path.size():
		var to = path[next] - position
		to.y = 0
		if to.length() > 0.001:
			direction = to.normalized()
	fall = -1.0 if is_on_floor() else fall - 9.81 * delta
	# The same displacement per frame as the engine's mover gets: velocity times the frame time
	# (move_and_slide scales by the physics step).
	var velocity = direction * 3.5 + Vector3.UP * fall
	move_and_slide(velocity * delta * Engine.iterations_per_second, Vector3.UP)
