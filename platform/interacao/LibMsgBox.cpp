#include "platform/interacao/LibMsgBox.h"

#include <algorithm>

#include "platform/interacao/LibMensagem.h"
#include "platform/interacao/Interacao.h"

int MensagemOpcoes(const std::string& Texto, int Tipo, const std::vector<std::string>& Captions) {
  TPedidoMensagem Pedido;
  Pedido.Modelo = TModeloCaixa::Opcoes;
  Pedido.Titulo = CaptionDoTipo(Tipo);
  Pedido.Texto = Texto;
  Pedido.Icone = IconeDoTipo(Tipo);
  const std::vector<std::string> Lista = Captions.empty() ? std::vector<std::string>{"Fechar"} : Captions;
  // Results are the index + 1, so that no button answers "stay open".
  for (const auto& Caption : Lista) {
    const auto Primeira = std::find(Lista.begin(), Lista.end(), Caption) - Lista.begin();
    Pedido.Botoes.push_back({Caption, static_cast<int>(Primeira) + 1});
  }
  Pedido.ResultadoEsc = 0;
  Pedido.ResultadoFechar = 0;
  return ServicoInteracao().Mostra(Pedido) - 1;
}
