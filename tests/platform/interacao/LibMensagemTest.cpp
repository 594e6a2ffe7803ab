/*
 * Checks the message functions built over the boxes: the title, buttons and icon chosen by the
 * numeric kind, and the number returned for each answer. A TRoteiroInteracao in scope queues the
 * answers and keeps the requests, so a test reads both the returned value and the box that would
 * have appeared. Mensagem and MostraMensagem return button codes, while MensagemOpcoes returns the
 * position of the caption in the caller's list.
 */
#include "platform/interacao/LibMensagem.h"

#include <gtest/gtest.h>

#include "platform/interacao/LibMsgBox.h"

namespace {
std::vector<std::string> Captions(const TPedidoMensagem& P) {
  std::vector<std::string> R;
  for (const auto& B : P.Botoes) R.push_back(B.Caption);
  return R;
}
}  // namespace

TEST(Mensagem, TiposDefinemTituloBotoesEFigura) {
  // Kind 7 has no look of its own and comes out like kind 2. Kind 3 shows Sim and Não even though
  // bmOk is asked as the default.
  const struct {
    int Tipo;
    const char* Titulo;
    std::vector<std::string> Botoes;
    TIconeMensagem Icone;
  } Casos[] = {
      {0, "Alerta", {"&Ok"}, TIconeMensagem::Alerta},
      {1, "Erro", {"&Ok"}, TIconeMensagem::Erro},
      {2, "Atenção", {"&Ok"}, TIconeMensagem::Informacao},
      {3, "Atenção", {"&Sim", "&Não"}, TIconeMensagem::Confirmacao},
      {7, "Atenção", {"&Ok"}, TIconeMensagem::Informacao},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    // A new script per case keeps Mostradas at one entry, so index 0 is this case's box.
    TRoteiroInteracao Roteiro;
    Mensagem("texto", C.Tipo, bmOk);
    ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
    const TPedidoMensagem& P = Roteiro.Mostradas()[0];
    EXPECT_EQ(P.Titulo, C.Titulo);
    EXPECT_EQ(P.Texto, "texto");
    EXPECT_EQ(Captions(P), C.Botoes);
    EXPECT_EQ(P.Icone, C.Icone);
  }
}

TEST(Mensagem, RespostasDaPergunta) {
  TRoteiroInteracao Roteiro;
  Roteiro.Responde(TRespostaMensagem::Esc);
  // Esc and the close box both answer 7, the code of Não, even with the focus on Sim; Sim answers
  // 6.
  EXPECT_EQ(Mensagem("Grava?", 3, bmSim), 7);
  Roteiro.Responde(TRespostaMensagem::Fechar);
  EXPECT_EQ(Mensagem("Grava?", 3, bmSim), 7);
  Roteiro.Responde("Sim");
  EXPECT_EQ(Mensagem("Grava?", 3, bmNao), 6);
  EXPECT_EQ(Mensagem("Grava?", 3, bmNao), 7);  // Enter on the default
  EXPECT_EQ(Mensagem("Grava?", 3, bmOk), 6);   // Ok not shown: the focus stays on Sim
  // Kinds 0 to 2: the close box answers 2 and Esc does nothing.
  Roteiro.Responde(TRespostaMensagem::Fechar);
  EXPECT_EQ(Mensagem("Falhou.", 1, bmOk), 2);
  Roteiro.Responde(TRespostaMensagem::Esc);
  EXPECT_EQ(Mensagem("Falhou.", 1, bmOk), 1);  // Esc ignored, then Enter on Ok
}

TEST(Mensagem, MostraMensagemOrdenaBotoesEAjudaNaoFecha) {
  TRoteiroInteracao Roteiro;
  Roteiro.Responde("Ajuda");
  Roteiro.Responde("Ignora");
  // The buttons are given out of order and shown in a fixed one. Ajuda uses up the first queued
  // answer without closing the box, then Ignora returns 5.
  EXPECT_EQ(MostraMensagem("Copiar", "Arquivo existe.", {bmIgnora, bmAjuda, bmNao, bmSim}, 3, bmSim), 5);
  EXPECT_EQ(Captions(Roteiro.Mostradas()[0]),
            (std::vector<std::string>{"&Sim", "&Não", "&Ignora", "&Ajuda"}));
  Roteiro.Responde(TRespostaMensagem::Esc);
  EXPECT_EQ(MostraMensagem("X", "Y", {bmOk, bmCancela}, 2, bmOk), 2);  // Esc presses Cancela
}

TEST(MensagemOpcoes, IndiceDoBotaoOuMenosUm) {
  TRoteiroInteracao Roteiro;
  Roteiro.Responde("Fechar");
  // With no options a single "Fechar" button is shown, and pressing it returns 0.
  EXPECT_EQ(MensagemOpcoes("Sem opções", 2, {}), 0);
  EXPECT_EQ(Captions(Roteiro.Mostradas()[0]), (std::vector<std::string>{"Fechar"}));
  Roteiro.Responde(TRespostaMensagem::Esc);
  // Esc returns -1 even when a Cancela option is on show: no caption has a special meaning here.
  EXPECT_EQ(MensagemOpcoes("Salvar?", 3, {"&Sim", "&Não", "&Cancela"}), -1);
  Roteiro.Responde(TRespostaMensagem::Fechar);
  EXPECT_EQ(MensagemOpcoes("Salvar?", 3, {"&Sim", "&Não", "&Cancela"}), -1);
  Roteiro.Responde("Não");
  EXPECT_EQ(MensagemOpcoes("Salvar?", 3, {"&Sim", "&Não", "&Cancela"}), 1);
  EXPECT_EQ(Roteiro.Mostradas().back().Titulo, "Atenção");
  // Two equal captions: the second answers the index of the first.
  Roteiro.Responde(TRespostaMensagem::Enter);
  // Enter presses the first button, hence 0. Both "B" buttons carry the same result, as the next
  // checks show.
  EXPECT_EQ(MensagemOpcoes("Qual?", 0, {"A", "B", "B"}), 0);
  const auto& Botoes = Roteiro.Mostradas().back().Botoes;
  EXPECT_EQ(Botoes[2].Resultado, Botoes[1].Resultado);
  EXPECT_EQ(Roteiro.Mostradas().back().Titulo, "Alerta");
}
