// The maintenance operations panel over a real database, driven by its keys:
// the list and its texts, the refresh by the timer keeping the row, no
// refresh while a step's form is open over it, the steps each row's
// statuses refuse, and the rows' colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/CadOrcamentoManutencao.h"
#include "forms/servicos/LancaAnaliseTecnicaOrcManut.h"
#include "forms/servicos/OperacoesOrcManutencao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPainel = TDriverSemJanela;

// Customer 8; quotation 60 (code 3) open and 61 (code 4) waiting for the approval.
const std::vector<std::string> PainelManutencao{
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (8, 1, 8, 'OFICINA', 'S')",
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (60, 1, 3, '2026-02-10')",
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (61, 1, 4, '2026-02-11')",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, DESCRICAOPRODUTO, NUMERODESERIE)"
    " values (80, 60, 8, 'FURADEIRA', 'FX-1')",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, DESCRICAOPRODUTO, NUMERODESERIE)"
    " values (81, 61, 8, 'SERRA', 'SR-2')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (60, 1, '2026-02-10')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (61, 4, '2026-02-11')"};

// Another session's quotation 62 (code 5), open.
const std::vector<std::string> OutraSessao{
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (62, 1, 5, '2026-02-12')",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, DESCRICAOPRODUTO) values"
    " (82, 62, 8, 'LIXADEIRA')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (62, 1, '2026-02-12')"};

class OperacoesOrcManutencao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(PainelManutencao);
    RecarregaConfiguracaoLoja();
    Tela = std::make_unique<TOperacoesOrcManutencao>(nullptr);
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Atualiza();
    Tela->Show();
    Tela->FocusControl(&ControleDoForm(*Tela, "DBGListaOrcamentos"));
  }
  std::vector<std::string> Lista() {
    std::vector<std::string> R;
    TKvClientDataSet& L = Tela->cdsListaOrcamentos;
    const TBookmark Atual = L.GetBookmark();
    for (L.First(); !L.Eof(); L.Next())
      R.push_back(L.FieldByName("CODIGOORCAMENTO").AsString() + " " + L.FieldByName("CalcSituacao").AsString());
    L.VaiParaMarcador(Atual);
    return R;
  }
  std::string Atual() { return Tela->cdsListaOrcamentos.FieldByName("CODIGOORCAMENTO").AsString(); }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TOperacoesOrcManutencao> Tela;
};

// The second row chosen by Down; another session's quotation appears when
// the timer ticks, the row kept on quotation 4.
TEST_F(OperacoesOrcManutencao, AtualizaPeloTimerMantendoALinha) {
  EXPECT_EQ(Lista(), (std::vector<std::string>{"3 Orç.Em Aberto", "4 Orç.Aguardando Aprovação"}));
  EXPECT_EQ(Tela->Timer->Interval(), 30000);
  DriverPainel::Pressiona(Teclas::VK_DOWN);
  ASSERT_EQ(Atual(), "4");
  Sessao.Executa(OutraSessao);
  EXPECT_EQ(Lista().size(), 2u);
  Tela->Timer->Dispara();
  EXPECT_EQ(Lista(), (std::vector<std::string>{"3 Orç.Em Aberto", "4 Orç.Aguardando Aprovação", "5 Orç.Em Aberto"}));
  EXPECT_EQ(Atual(), "4");
}

// F3 opens the quotation over the panel: a tick meanwhile reads nothing;
// closed, the list is read again and the timer runs.
TEST_F(OperacoesOrcManutencao, NaoAtualizaComATelaDoPassoAberta) {
  size_t Durante = 0;
  bool Ligado = true;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_NE(dynamic_cast<TCadOrcamentoManutencao*>(&F), nullptr);
    Sessao.Executa(OutraSessao);
    Ligado = Tela->Timer->Enabled();
    Tela->Timer->Dispara();
    Durante = Lista().size();
    F.Close();
  });
  DriverPainel::Pressiona(Teclas::VK_F1 + 2);
  EXPECT_FALSE(Ligado);
  EXPECT_EQ(Durante, 2u);
  EXPECT_EQ(Lista().size(), 3u);
  EXPECT_TRUE(Tela->Timer->Enabled());
}

// The steps the row's statuses refuse, each with its text; with Alt the key does nothing.
TEST_F(OperacoesOrcManutencao, PassosRecusadosPelasSituacoes) {
  const struct {
    uint16_t Tecla;
    TShiftState Shift;
    const char* Botao;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {Teclas::VK_F1 + 6, 0, nullptr, {"Este orçamento não pode ser Aprovado/Cancelado."}},
      {Teclas::VK_F1 + 7, 0, nullptr, {"Este orçamento não pode entrar em execução do serviço."}},
      {Teclas::VK_F1 + 6, ssAlt, nullptr, {}},
      {0, 0, "BtnStatusPedido", {"Orçamento não possui Pedido de Manutenção."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Botao ? C.Botao : std::to_string(C.Tecla));
    const size_t Antes = Roteiro.Textos().size();
    if (C.Botao)
      DriverPainel::Clica(ControleDoForm(*Tela, C.Botao));
    else
      DriverPainel::Pressiona(C.Tecla, C.Shift);
    EXPECT_EQ(Desde(Antes), C.Mensagens);
  }
}

// The diagnosis allowed opens the technical analysis on the row's quotation,
// whose closing asks first.
TEST_F(OperacoesOrcManutencao, DiagnosticoAbreAAnaliseTecnica) {
  int Orcamento = 0;
  Janelas.QuandoAbrir([&Orcamento](TCustomForm& F) {
    auto* Analise = dynamic_cast<TLancaAnaliseTecnicaOrcManut*>(&F);
    ASSERT_NE(Analise, nullptr);
    Orcamento = Analise->DataSet().Pk();
    F.Close();
  });
  const int DaLinha = Tela->cdsListaOrcamentos.FieldByName("FK_ORCAMENTOMANUTENCAO").AsInteger();
  ASSERT_NE(DaLinha, 0);
  Roteiro.Responde("Sim");
  const size_t Antes = Roteiro.Textos().size();
  DriverPainel::Pressiona(Teclas::VK_F1 + 5);
  EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"Deseja cancelar a operação ?"}));
  EXPECT_EQ(Orcamento, DaLinha);
}

// The colours of the table, not selected and selected, as red, green, blue.
TEST(OperacoesOrcManutencaoCores, CorDaLinhaPelasSituacoes) {
  const auto Rgb = [](int R, int G, int B) { return static_cast<TColor>(R | (G << 8) | (B << 16)); };
  const struct {
    int Orcamento, Pedido;
    TColor Normal, Selecionada;
  } Casos[] = {
      {5, 1, Rgb(0, 128, 64), Rgb(155, 255, 205)}, {5, 2, Rgb(0, 0, 160), Rgb(217, 217, 255)},
      {5, 4, Rgb(128, 0, 0), Rgb(255, 108, 108)},  {5, 5, Rgb(255, 0, 0), Rgb(255, 183, 183)},
      {1, 0, clBackground, Rgb(163, 191, 222)},    {3, 0, Rgb(0, 128, 128), Rgb(159, 255, 255)},
      {4, 0, Rgb(0, 128, 0), Rgb(191, 255, 191)},  {6, 0, Rgb(255, 0, 0), Rgb(255, 183, 183)},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Orcamento) + " " + std::to_string(C.Pedido));
    EXPECT_EQ(CorLinhaManutencao(C.Orcamento, C.Pedido, false), C.Normal);
    EXPECT_EQ(CorLinhaManutencao(C.Orcamento, C.Pedido, true), C.Selecionada);
  }
}

// F9 opens the emission on the row's quotation.
TEST_F(OperacoesOrcManutencao, F9EmiteOOrcamento) {
  std::string Aberta;
  Janelas.QuandoAbrir([&Aberta](TCustomForm& F) {
    Aberta = F.ClassName();
    F.Close();
  });
  DriverPainel::Pressiona(Teclas::VK_F1 + 8);
  EXPECT_EQ(Aberta, "TSelEmissaoOrcamentoManutencao");
}

}  // namespace
