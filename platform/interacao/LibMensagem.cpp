#include "platform/interacao/LibMensagem.h"

#include <algorithm>

namespace {

struct TBotaoFixo {
  TBotaoMsg Codigo;
  const char* Caption;
  int Resultado;
};

// In the order the box lays them out.
constexpr TBotaoFixo BotoesFixos[] = {
    {bmSim, "&Sim", ResultadoModal::Sim},          {bmOk, "&Ok", ResultadoModal::Ok},
    {bmTodos, "&Todos", ResultadoModal::Todos},    {bmNao, "&Não", ResultadoModal::Nao},
    {bmNaoParaTodos, "Não para Todos", ResultadoModal::NaoParaTodos},
    {bmSimParaTodos, "Sim para Todos", ResultadoModal::SimParaTodos},
    {bmAborta, "A&borta", ResultadoModal::Aborta}, {bmCancela, "&Cancela", ResultadoModal::Cancela},
    {bmRepetir, "&Repetir", ResultadoModal::Repetir}, {bmIgnora, "&Ignora", ResultadoModal::Ignora},
    {bmAjuda, "&Ajuda", ResultadoModal::Nenhum},
};

}  // namespace

const char* CaptionDoTipo(int Tipo) { return Tipo == 0 ? "Alerta" : Tipo == 1 ? "Erro" : "Atenção"; }

TIconeMensagem IconeDoTipo(int Tipo) {
  switch (Tipo) {
    case 0: return TIconeMensagem::Alerta;
    case 1: return TIconeMensagem::Erro;
    case 3: return TIconeMensagem::Confirmacao;
    default: return TIconeMensagem::Informacao;
  }
}

int MostraMensagem(const std::string& Caption, const std::string& Texto,
                   std::initializer_list<TBotaoMsg> Botoes, int Tipo, int BotaoPadrao) {
  TPedidoMensagem Pedido;
  Pedido.Modelo = TModeloCaixa::Mensagem;
  Pedido.Titulo = Caption;
  Pedido.Texto = Texto;
  Pedido.Icone = IconeDoTipo(Tipo);
  const auto Mostra = [&](TBotaoMsg Codigo) {
    return std::find(Botoes.begin(), Botoes.end(), Codigo) != Botoes.end();
  };
  for (const auto& B : BotoesFixos) {
    if (!Mostra(B.Codigo)) continue;
    if (B.Codigo == BotaoPadrao) Pedido.Foco = Pedido.Botoes.size();
    Pedido.Botoes.push_back({B.Caption, B.Resultado});
  }
  // Não and Cancela are the cancel buttons; Não is met first.
  if (Mostra(bmNao)) Pedido.ResultadoEsc = ResultadoModal::Nao;
  else if (Mostra(bmCancela)) Pedido.ResultadoEsc = ResultadoModal::Cancela;
  Pedido.ResultadoFechar = Tipo == 3 ? ResultadoModal::Nao : ResultadoModal::Cancela;
  return ServicoInteracao().Mostra(Pedido);
}

int Mensagem(const std::string& Texto, int Tipo, int BotaoPadrao) {
  const char* Caption = CaptionDoTipo(Tipo);
  if (Tipo == 3) return MostraMensagem(Caption, Texto, {bmSim, bmNao}, Tipo, BotaoPadrao);
  return MostraMensagem(Caption, Texto, {bmOk}, Tipo, BotaoPadrao);
}
