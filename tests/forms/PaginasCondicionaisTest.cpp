// Pages shown by a condition on the current row, their controls disabled
// while hidden: among an item's fields (as the fuel tab of an item shows
// only for a product of detailing type 2) and among the record's (as the
// import tab of an invoice shows only for an import); and an options group
// among the item's fields writing its value to the item. Over the report
// layouts and their areas of a real database, driven by keys and clicks.
#include <gtest/gtest.h>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/TelaItensTeste.h"

namespace {

using Driver = TDriverSemJanela;
using TB = TKvCustomToolBarDetalhe;

// The layouts' areas with a general page and, for areas of kind 2 only, a
// page of an options group.
const DefinicaoTela& TelaPaginasItem() {
  static const DefinicaoTela Tela = [] {
    DefinicaoTela T = TelaItensTeste();
    DefinicaoDetalhe& Areas = T.Detalhes[0];
    Areas.AceitaRepetidos = true;
    Areas.Campos = {{.Campo = "Codigo", .Caption = "Ordem", .Tipo = TTipoCampo::Numero, .Digitos = 3},
                    {.Campo = "Fk_TipoAreaRelatorio", .Caption = "Tipo de área", .Tipo = TTipoCampo::Numero,
                     .Digitos = 4}};
    Areas.Paginas = {
        {.Nome = "TSGeral",
         .Caption = "Geral",
         .Campos = {{.Campo = "AlturaLinha", .Caption = "Altura da linha", .Tipo = TTipoCampo::Numero, .Digitos = 3}}},
        {.Nome = "TSDetCombustivel",
         .Caption = "Combustível",
         .Campos = {{.Campo = "InibeSeCamposVazios",
                     .Caption = "Inibe vazios",
                     .Tipo = TTipoCampo::Opcoes,
                     .Opcoes = {{"Sim", "S"}, {"Não", "N"}}}},
         .Visivel =
             [](TTelaGenerica& Tela) {
               return Tela.Detalhe("Areas")->DataSet.FieldByName("Fk_TipoAreaRelatorio").AsInteger() == 2;
             }},
    };
    return T;
  }();
  return Tela;
}

class PaginasDetalhe : public ::testing::Test {
protected:
  void SetUp() override {
    PreparaItens(Sessao, 3);
    Sessao.Executa({"update AREASRELATORIO set INIBESECAMPOSVAZIOS = 'S'"});
    Tela = std::make_unique<TTelaGenerica>(nullptr, TelaPaginasItem());
    ASSERT_TRUE(Tela->Abre(1));
    Tela->Show();
    Combustivel = Driver::Procura<TTabSheet>(*Tela, "TSDetCombustivel");
    Geral = Driver::Procura<TTabSheet>(*Tela, "TSGeral");
    Inibe = Driver::Procura<TKvDbRadioGroup>(*Tela, "DBRGInibeSeCamposVaziosAreas");
    Tipo = Driver::Procura<TKvDbEditNum>(*Tela, "DBEDFk_TipoAreaRelatorioAreas");
    ASSERT_TRUE(Combustivel && Geral && Inibe && Tipo);
  }
  void Clica(const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(*Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    Driver::Clica(*B);
  }
  // The item's kind typed over the one shown, then Tab.
  void DigitaTipo(const std::string& Texto) {
    Driver::Clica(*Tipo);
    Tipo->SelectAll();
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // Enabled while the item is edited; shown and browsed, locked by the
  // toolbar (the buttons); hidden, all disabled.
  void ConfereCombustivel(bool Visivel, bool Habilitada) {
    EXPECT_EQ(Combustivel->TabVisible(), Visivel);
    EXPECT_EQ(Inibe->Botao(0)->Enabled(), Habilitada);
    EXPECT_EQ(Inibe->Botao(1)->Enabled(), Habilitada);
    if (Habilitada || !Visivel) {
      EXPECT_EQ(Inibe->Enabled(), Habilitada);
    }
    // A shown page, never the hidden one, is the active page.
    if (!Visivel) {
      EXPECT_EQ(Combustivel->PageControl()->ActivePage(), Geral);
    }
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
  TTabSheet *Combustivel = nullptr, *Geral = nullptr;
  TKvDbRadioGroup* Inibe = nullptr;
  TKvDbEditNum* Tipo = nullptr;
};

TEST_F(PaginasDetalhe, AbaSoParaOItemDoTipo2EDesabilitadaQuandoEscondida) {
  const struct {
    const char* Acao;
    const char* Botao;     // clicked; empty: the kind typed
    const char* Digitado;
    bool Visivel, Habilitada;
  } Passos[] = {
      {"o primeiro item, de tipo 1", "", "", false, false},
      {"o item 2 em consulta: a aba sem edição", "BtnPosteriorAreas", "", true, false},
      {"o item 3", "BtnPosteriorAreas", "", false, false},
      {"de volta ao 2", "BtnAnteriorAreas", "", true, false},
      {"o layout alterado: o primeiro item", "BtnAltera", "", false, false},
      {"o item 2 do layout em edição", "BtnPosteriorAreas", "", true, false},
      {"o item 2 alterado", "BtnAlteraAreas", "", true, true},
      {"o tipo passa a 3", "", "3", false, false},
      {"o tipo volta a 2", "", "2", true, true},
      {"o item gravado", "BtnGravaAreas", "", true, false},
      {"um item novo, sem tipo", "BtnInclueAreas", "", false, false},
      {"o item novo de tipo 2", "", "2", true, true},
      {"o item novo cancelado: o 2 de novo", "BtnCancelaAreas", "", true, false},
  };
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Acao);
    if (*P.Botao) Clica(P.Botao);
    else if (*P.Digitado) DigitaTipo(P.Digitado);
    ConfereCombustivel(P.Visivel, P.Habilitada);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(PaginasDetalhe, OpcoesNoItemGravamOValor) {
  Clica("BtnAltera");
  Clica("BtnPosteriorAreas");
  Clica("BtnAlteraAreas");
  ASSERT_TRUE(Inibe->Enabled());
  EXPECT_EQ(Inibe->ItemIndex(), 0);
  // The tab clicked, then "Não".
  Combustivel->PageControl()->SetActivePage(Combustivel);
  Driver::Clica(*Inibe->Botao(1));
  EXPECT_EQ(Tela->ActiveControl(), Inibe->Botao(1));
  Clica("BtnGravaAreas");
  EXPECT_EQ(Tela->Detalhe("Areas")->DataSet.FieldByName("InibeSeCamposVazios").AsString(), "N");
  Driver::Clica(*Tela->Barra().BotaoGrava());
  EXPECT_EQ(Sessao.Linhas("select CODIGO, INIBESECAMPOSVAZIOS from AREASRELATORIO order by CODIGO"),
            (TLinhas{{"1", "S"}, {"2", "N"}, {"3", "S"}}));
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The layouts with a general page and, for a layout of 2 lines an inch only, a page of its own.
const DefinicaoTela& TelaPaginasRegistro() {
  static const DefinicaoTela Tela = [] {
    DefinicaoTela T = TelaItensTeste();
    T.Detalhes.clear();
    T.Eventos.clear();
    T.Campos.push_back(
        {.Campo = "LinhasPorPolegada", .Caption = "Linhas por polegada", .Tipo = TTipoCampo::Numero, .Digitos = 2});
    T.Paginas = {
        {.Nome = "TabGeral",
         .Caption = "Geral",
         .Campos = {{.Campo = "Emitir132Colunas", .Caption = "132 colunas", .Tipo = TTipoCampo::SimNao}}},
        {.Nome = "TSDI",
         .Caption = "D.I.",
         .Campos = {{.Campo = "Paisagem", .Caption = "Paisagem", .Tipo = TTipoCampo::SimNao}},
         .VisivelNoRegistro =
             [](TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("LinhasPorPolegada").AsInteger() == 2; }},
    };
    return T;
  }();
  return Tela;
}

TEST(PaginasRegistro, AbaSoParaORegistroDe2LinhasEDesabilitadaQuandoEscondida) {
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  PreparaItens(Sessao, 0);
  Sessao.Executa({"update LAYOUTSCUSTOMIZADOS set LINHASPORPOLEGADA = 1"});
  TTelaGenerica Tela(nullptr, TelaPaginasRegistro());
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  auto* Importacao = Driver::Procura<TTabSheet>(Tela, "TSDI");
  auto* Paisagem = Driver::Procura<TKvDbCheckBox>(Tela, "DBCKPaisagem");
  auto* Linhas = dynamic_cast<TCustomEdit*>(Tela.ControleDoCampo("LinhasPorPolegada"));
  ASSERT_TRUE(Importacao && Paisagem && Linhas);
  const struct {
    const char* Acao;
    const char* Botao;  // clicked; empty: the lines an inch typed
    const char* Digitado;
    bool Visivel, Habilitada;
  } Passos[] = {
      {"uma linha", "", "", false, false},
      {"alterado", "BtnAltera", "", false, false},
      {"duas linhas", "", "2", true, true},
      {"três", "", "3", false, false},
      {"duas de novo", "", "2", true, true},
      {"gravado", "BtnGrava", "", true, false},
      {"alterado outra vez", "BtnAltera", "", true, true},
      {"uma linha", "", "1", false, false},
  };
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Acao);
    if (*P.Botao) {
      auto* B = Driver::Procura<TControl>(Tela, P.Botao);
      ASSERT_NE(B, nullptr);
      Driver::Clica(*B);
    } else {
      Driver::Clica(*Linhas);
      Linhas->SelectAll();
      Driver::Digita(P.Digitado);
      Driver::Pressiona(Teclas::VK_TAB);
    }
    EXPECT_EQ(Importacao->TabVisible(), P.Visivel);
    EXPECT_EQ(Paisagem->Enabled(), P.Habilitada);
    if (!P.Visivel) {
      EXPECT_EQ(Importacao->PageControl()->ActivePage(), Driver::Procura<TTabSheet>(Tela, "TabGeral"));
    }
  }
  EXPECT_EQ(Sessao.Valor("select LINHASPORPOLEGADA from LAYOUTSCUSTOMIZADOS where PK = 1"), "2");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
