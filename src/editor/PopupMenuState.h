#pragma once

// Shown and enabled states of the canvas popup menu's items (PopupMenuObjeto),
// one per item, named for what the item does.
struct PopupMenuState {
    struct Item {
        bool visible = false;
        bool enabled = false;
    };
    Item deleteObject;  // Borrar1: "Borrar"
    Item copy;          // Copiar1: "Copiar"
    Item paste;         // Pegar1: "Pegar"
    Item changeIcon;    // CambiarIcono1: "Cambiar Icono"
    Item bringToFront;  // TraeralFrente1: "Traer al Frente"
    Item swapUp;        // Mo1: "Mover Arriba (Ctrl + Up)"
    Item swapDown;      // MoverAbajo1: "Mover Abajo (Ctrl + Down)"
    Item swapLeft;      // MoverIzquierda1: "Mover Izquierda (Ctrl + Izq.)"
    Item swapRight;     // MoverDerecha1: "Mover Derecha (Ctrl + Der.)"
};
