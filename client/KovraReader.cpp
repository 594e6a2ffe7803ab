// KovraReader, the viewer of report files, on the file named by its first argument.
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/FVisualizacao.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/ui/qt/RenderizadorQt.h"

int main(int argc, char** argv) {
  TRenderizadorQt Renderizador(argc, argv);
  TInteracaoJanelas Janelas;
  DefineTituloAplicacao("KovraReader");
  TFVisualizacao Visualizador(nullptr);
  if (argc > 1) Visualizador.ArgumentoPrograma = argv[1];
  ExibeModal(Visualizador);
  return 0;
}
