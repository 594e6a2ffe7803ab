// KovraEmpresarial, the desktop client.
#include "client/InicioCliente.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/ui/qt/RenderizadorQt.h"

// Runs the client; renderer and message windows come first because IniciaUnidades can open
// dialogs.
int main(int argc, char** argv) {
  TRenderizadorQt Renderizador(argc, argv);
  TInteracaoJanelas Janelas;
  IniciaUnidades();
  return ExecutaCliente();
}
