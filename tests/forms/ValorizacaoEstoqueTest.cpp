// The stock valuation over a real database: the spread over an issued
// invoice, the postings following the valuation's header, the total of a
// typed breakdown, the repeated grid item and code, the automatic code and
// the invoice dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadValorizacaoEstoque.h"
#include "forms/produtos/SelNFEmitidaValorizacao.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using TB = TKvCustomToolBarDetalhe;

// Invoice 7001 of three items of 10,00 (goods 30,00) on grid items 31..33;
// invoice 7002 whose only item has no grid item; 7003 with goods total 0.
class ValorizacaoEstoque : public ::testing::Test {
 protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
        "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO)"
        " values (95, 1, 4, 'VALORIZA', 'E')",
        "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUEENTRADA) values (1, 1, 95)"
        " matching (FK_EMPRESAS)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, "
        "FK_UNIDADEESTOQUE)"
        " values (21, 1, 'P', 'PRODUTO', 'S', 'S', 5)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', "
        "'PRIMEIRO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 21, 'P02', 'SEGUNDO', "
        "'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (33, 21, 'P03', "
        "'TERCEIRO', 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, TOTALMERCADORIAS)"
        " values (7001, 1, 501, '2026-03-02', 30)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, TOTALMERCADORIAS)"
        " values (7002, 1, 502, '2026-03-02', 10)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, TOTALMERCADORIAS)"
        " values (7003, 1, 503, '2026-03-02', 0)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, VALORTOTAL) values "
        "(8003, 7001, 33, 3, 10)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, VALORTOTAL) values "
        "(8001, 7001, 31, 1, 10)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, VALORTOTAL) values "
        "(8002, 7001, 32, 2, 10)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, VALORTOTAL) values "
        "(8004, 7002, null, 1, 10)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, VALORTOTAL) values "
        "(8005, 7003, 31, 1, 0)",
        "insert into VALORIZACAOESTOQUE (PK, FK_EMPRESAS, CODIGO, DATA, FK_OPFISICAESTOQUE, VALOR) values (1, 1, 40, "
        "'2026-01-01', 95, 0)",
        "alter sequence G_VALORIZACAOESTOQUE restart with 100",
        "alter sequence G_LANCAMENTOESTOQUE restart with 200",
    });
    RecarregaConfiguracaoLoja();
    Tela.reset(TelaDaClasse("TCadValorizacaoEstoque").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }

  void Clica(const char* Botao) {
    auto* B = Driver::Procura<TControl>(*Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    B->Click();
  }
  // "Por NF Emitida" with the dialog answering the invoice and the value.
  void PorNota(int Nota, const char* Valor) {
    auto& Selecao = *Driver::Procura<TControl>(*Tela, "BtnPorNFEmitida");
    ASSERT_TRUE(Selecao.Enabled());
    SelecionaNota(Nota, Valor);
    Selecao.Click();
  }
  void SelecionaNota(int Nota, const char* Valor);
  TTelaGenerica::TDetalhe& Lancamentos() { return *Tela->Detalhe("Desmembramento"); }
  std::string Linhas(const char* Campos) {
    std::string R;
    TClientDataSet& L = Lancamentos().DataSet;
    for (L.First(); !L.Eof(); L.Next()) {
      if (!R.empty()) R += " ";
      R += L.FieldByName(Campos).AsString();
    }
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

void ValorizacaoEstoque::SelecionaNota(int Nota, const char* Valor) {
  dynamic_cast<TCadValorizacaoEstoque&>(*Tela).SelecionaNota = [Nota, Valor](Currency& V) {
    V = Currency::DeTexto(Valor);
    return Nota;
  };
}

// 100,00 over three items of 10,00: 33,33, 33,33 and 33,34 in item order,
// each posting carrying the invoice's number, the item and the stock unit;
// a new date then moves every posting; saved in one go with value only.
TEST_F(ValorizacaoEstoque, RateioPorNotaEmitida) {
  PorNota(7001, "100");
  TKvClientDataSet& V = Tela->DataSet();
  ASSERT_EQ(V.State(), TDataSetState::dsInsert);
  EXPECT_EQ(V.FieldByName("FK_NotaFiscalSaida").AsInteger(), 7001);
  EXPECT_EQ(V.FieldByName("Documento").AsString(), "501");
  EXPECT_EQ(V.FieldByName("TotalMercadorias").AsCurrency(), Currency(30));
  EXPECT_EQ(V.FieldByName("Valor").AsCurrency(), Currency(100));
  EXPECT_EQ(V.FieldByName("FK_OpFisicaEstoque").AsInteger(), 95);
  EXPECT_EQ(Linhas("CodItem"), "1 2 3");
  EXPECT_EQ(Linhas("CodigoProduto"), "P01 P02 P03");
  EXPECT_EQ(Linhas("ValorTotal"), "33,33 33,33 33,34");
  EXPECT_EQ(Linhas("FK_ItensNotaFiscalSaida"), "8001 8002 8003");
  EXPECT_EQ(Linhas("FK_UnidadeMedida"), "5 5 5");
  EXPECT_EQ(Linhas("Documento"), "501 501 501");
  EXPECT_EQ(Linhas("PK"), "201 202 203");
  // "Por NF Emitida" only while browsing.
  EXPECT_FALSE(Driver::Procura<TControl>(*Tela, "BtnPorNFEmitida")->Enabled());
  TDateTime Nova = 0;
  ASSERT_TRUE(TryEncodeDate(2026, 3, 15, Nova));
  V.FieldByName("Data").SetAsDateTime(Nova);
  TClientDataSet& L = Lancamentos().DataSet;
  for (L.First(); !L.Eof(); L.Next()) EXPECT_EQ(L.FieldByName("DataLancamento").AsDateTime(), Nova);
  V.FieldByName("Codigo").SetAsInteger(41);
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select list(VALORTOTAL || '/' || DATALANCAMENTO || '/' || coalesce(QUANTIDADE, 'nula'), ' ')"
                         " from (select * from LANCAMENTOESTOQUE where FK_VALORIZACAOESTOQUE = (select PK from VALORIZACAOESTOQUE where CODIGO = 41) order by PK)"),
            "33.33/2026-03-15/nula 33.33/2026-03-15/nula 33.34/2026-03-15/nula");
  EXPECT_EQ(Sessao.Valor("select VALOR || '/' || FK_NOTAFISCALSAIDA from VALORIZACAOESTOQUE where CODIGO = 41"),
            "100.00/7001");
  // Saved, the toolbar goes on inserting until cancelled.
  Roteiro.Responde("Sim");
  Tela->Barra().BotaoCancela()->Click();
  EXPECT_EQ(Tela->Barra().Modo(), 0);
  EXPECT_TRUE(Driver::Procura<TControl>(*Tela, "BtnPorNFEmitida")->Enabled());
}

// No item with a grid item starts nothing; a goods total of 0 is refused.
TEST_F(ValorizacaoEstoque, NotaSemItensOuSemTotal) {
  PorNota(7002, "50");
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  EXPECT_TRUE(Roteiro.Textos().empty());
  PorNota(7003, "50");
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Roteiro.Textos(),
            std::vector<std::string>{"Nota Fiscal sem total de mercadorias: não há como ratear a valorização."});
  PorNota(0, "50");  // cancelled
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
}

// Typed postings: the header's values, the grid item's code and unit, the
// total after each save and delete, a grid item refused the second time, and
// a code of the company refused.
TEST_F(ValorizacaoEstoque, DesmembramentoDigitado) {
  Clica("BtnInclue");
  TKvClientDataSet& V = Tela->DataSet();
  EXPECT_EQ(V.FieldByName("Data").AsDateTime(), Date());
  EXPECT_EQ(V.FieldByName("FK_OpFisicaEstoque").AsInteger(), 95);
  V.FieldByName("Documento").SetAsString("DOC-9");
  TClientDataSet& L = Lancamentos().DataSet;
  auto Lanca = [&](int Grade, int Valor) {
    if (L.State() == TDataSetState::dsBrowse) Lancamentos().Barra->Botao(TB::bInclue)->Click();
    L.FieldByName("FK_GradeProdutos").SetAsInteger(Grade);
    L.FieldByName("ValorTotal").SetAsInteger(Valor);
    Lancamentos().Barra->Botao(TB::bGrava)->Click();
  };
  Lanca(31, 5);
  Lanca(32, 7);
  EXPECT_EQ(V.FieldByName("Valor").AsCurrency(), Currency(12));
  const size_t Antes = Roteiro.Textos().size();
  Lanca(31, 9);
  EXPECT_GT(Roteiro.Textos().size(), Antes);
  Lancamentos().Barra->Botao(TB::bCancela)->Click();
  EXPECT_EQ(Linhas("CodigoProduto"), "P01 P02");
  EXPECT_EQ(Linhas("FK_UnidadeMedida"), "5 5");
  EXPECT_EQ(Linhas("Observacao"), "Lançamento de Valorização de Estoque Lançamento de Valorização de Estoque");
  EXPECT_EQ(Linhas("Documento"), "DOC-9 DOC-9");
  EXPECT_EQ(V.FieldByName("Valor").AsCurrency(), Currency(12));
  L.First();
  Roteiro.Responde("Sim");
  Lancamentos().Barra->Botao(TB::bExclue)->Click();
  EXPECT_EQ(V.FieldByName("Valor").AsCurrency(), Currency(7));
  V.FieldByName("Codigo").SetAsInteger(40);
  Clica("BtnGrava");
  EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
  EXPECT_EQ(Sessao.Valor("select count(*) from VALORIZACAOESTOQUE"), "1");
  V.FieldByName("Codigo").SetAsInteger(42);
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select VALOR || '/' || DOCUMENTO from VALORIZACAOESTOQUE where CODIGO = 42"), "7.00/DOC-9");
}

// With the company's numbering sequential the code is locked and the
// database gives the next one past the codes in use: 40 is taken, so 41;
// another company's valuation of code 41 does not stop the next from 42.
TEST_F(ValorizacaoEstoque, NumeracaoAutomatica) {
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
                  "insert into VALORIZACAOESTOQUE (PK, FK_EMPRESAS, CODIGO, DATA, FK_OPFISICAESTOQUE, VALOR)"
                  " values (2, 2, 42, '2026-01-01', 95, 0)",
                  "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
                  " select 1, 1, PK, 'S', 40 from TIPOCADASTRO where DESCRICAO = 'VALORIZAÇÃO DE ESTOQUE'"});
  Tela.reset(TelaDaClasse("TCadValorizacaoEstoque").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  for (const char* Codigo : {"41", "42"}) {
    SCOPED_TRACE(Codigo);
    Clica("BtnInclue");
    EXPECT_FALSE(Tela->ControleDoCampo("Codigo")->Enabled());
    Clica("BtnGrava");
    EXPECT_EQ(Sessao.Valor("select max(CODIGO) from VALORIZACAOESTOQUE where FK_EMPRESAS = 1"), Codigo);
    Roteiro.Responde("Sim");
    Tela->Barra().BotaoCancela()->Click();
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from VALORIZACAOESTOQUE where FK_EMPRESAS = 1"), "3");
}

// All three inputs are required; the invoice's key and the value answered.
TEST_F(ValorizacaoEstoque, DialogoDaNota) {
  Sessao.Executa({"insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO) values (3, 1, 1, 'SERIE UM')",
                  "update NOTAFISCALSAIDA set FK_SERIENOTA = 3"});
  TSelNFEmitidaValorizacao F(nullptr);
  EXPECT_EQ(F.Caption(), "Seleção de Nota Fiscal Emitida");
  F.DBLCSerie->AtribuiText("1");
  F.DBLCNota->AtribuiText("501");
  F.Confirma();
  EXPECT_NE(F.ModalResult(), mrOk);
  F.EDValor->AtribuiAsCurrency(Currency(100));
  F.Confirma();
  EXPECT_EQ(F.ModalResult(), mrOk);
  EXPECT_EQ(F.PkNota(), 7001);
}

}  // namespace
