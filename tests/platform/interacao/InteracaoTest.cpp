/*
 * Checks message boxes and text questions without opening a window. Pergunta builds the box that
 * the first two tests share; AplicaResposta turns an answer into the box's result, or nullopt
 * while the box stays open. A TRoteiroInteracao alive in a scope takes the place of the window:
 * answers queued on it are used in order, and what was shown is recorded for the checks. Once it
 * is destroyed, the service goes back to its default answers, which the last line of two tests
 * confirms.
 */
#include "platform/interacao/Interacao.h"

#include <gtest/gtest.h>

namespace {
TPedidoMensagem Pergunta() {
  TPedidoMensagem P;
  P.Titulo = "Atenção";
  P.Texto = "Continua?";
  P.Botoes = {{"&Sim", ResultadoModal::Sim}, {"&Não", ResultadoModal::Nao}, {"&Ajuda", ResultadoModal::Nenhum}};
  // Zero-based index into Botoes: 1 is "&Não", so a plain Enter gives Nao.
  P.Foco = 1;
  P.ResultadoEsc = ResultadoModal::Nao;
  P.ResultadoFechar = ResultadoModal::Nao;
  return P;
}
}  // namespace

TEST(Interacao, AcoesSobreUmaCaixa) {
  const TPedidoMensagem P = Pergunta();
  EXPECT_EQ(AplicaResposta(P, {}), ResultadoModal::Nao);  // Enter presses the focused button
  EXPECT_EQ(AplicaResposta(P, TRespostaMensagem::Pressiona("sim")), ResultadoModal::Sim);
  EXPECT_EQ(AplicaResposta(P, TRespostaMensagem::Pressiona("Não")), ResultadoModal::Nao);
  EXPECT_EQ(AplicaResposta(P, TRespostaMensagem::Pressiona("Ajuda")), std::nullopt);  // stays open
  EXPECT_EQ(AplicaResposta(P, TRespostaMensagem::Pressiona("Todos")), std::nullopt);  // not shown
  EXPECT_EQ(AplicaResposta(P, {TRespostaMensagem::Esc}), ResultadoModal::Nao);
  TPedidoMensagem SemCancela = P;
  // With no result for Esc the key has nothing to answer, so the box stays open.
  SemCancela.ResultadoEsc.reset();
  EXPECT_EQ(AplicaResposta(SemCancela, {TRespostaMensagem::Esc}), std::nullopt);
  // A single & marks the shortcut and is dropped; a doubled && stands for one literal &.
  EXPECT_EQ(CaptionSemAtalho("A&borta && &Sair"), "Aborta & Sair");
}

TEST(Interacao, RoteiroRespondeERegistra) {
  {
    TRoteiroInteracao Roteiro;
    Roteiro.Responde("Ajuda");  // leaves the box open: the next answer counts
    Roteiro.Responde("Sim");
    EXPECT_EQ(ServicoInteracao().Mostra(Pergunta()), ResultadoModal::Sim);
    EXPECT_EQ(ServicoInteracao().Mostra(Pergunta()), ResultadoModal::Nao);  // queue empty: Enter
    ShowMessage("Pronto.");
    EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Continua?", "Continua?", "Pronto."}));
    EXPECT_EQ(Roteiro.Mostradas().back().Titulo, TituloAplicacao());
    {
      // The inner script takes over until its block ends, then the outer one resumes. "interno" is
      // therefore missing from the outer record: three texts plus "de volta" make 4.
      TRoteiroInteracao Interno;
      ShowMessage("interno");
      EXPECT_EQ(Interno.Textos().size(), 1u);
    }
    ShowMessage("de volta");
    EXPECT_EQ(Roteiro.Textos().size(), 4u);
  }
  // Without a window the default answer comes back.
  EXPECT_EQ(ServicoInteracao().Mostra(Pergunta()), ResultadoModal::Nao);
}

TEST(Interacao, PerguntaDeTextoRespondidaDeAntemao) {
  {
    TRoteiroInteracao Roteiro;
    Roteiro.RespondeTexto("Sem internet desde cedo");
    Roteiro.CancelaTexto();
    EXPECT_EQ(PerguntaTexto("Contingência", "Justificativa", "Servidor fora."), "Sem internet desde cedo");
    EXPECT_EQ(PerguntaTexto("Contingência", "Justificativa", "Servidor fora."), std::nullopt);
    EXPECT_EQ(PerguntaTexto("Contingência", "Justificativa", "Servidor fora."), "Servidor fora.");  // Enter
    ASSERT_EQ(Roteiro.PerguntasTexto().size(), 3u);
    EXPECT_EQ(Roteiro.PerguntasTexto()[0].Titulo, "Contingência");
    EXPECT_EQ(Roteiro.PerguntasTexto()[0].Rotulo, "Justificativa");
    EXPECT_EQ(Roteiro.PerguntasTexto()[0].TextoInicial, "Servidor fora.");
    // Text questions are recorded apart from message boxes.
    EXPECT_TRUE(Roteiro.Mostradas().empty());
  }
  // Without a window the starting text is confirmed.
  EXPECT_EQ(PerguntaTexto("Contingência", "Justificativa", "Servidor fora."), "Servidor fora.");
}
