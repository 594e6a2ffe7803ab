// The product form's prices: the price from cost and margin, the following
// tables' prices, offered for a new row and refreshed along their chain,
// the cost that reprices the product and the promotion dates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadProdutos.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Product 1 (PARAFUSO) costs 10,00; the tables: 1 VAREJO (main, the
// company's first), 2 ATACADO following 1 at -10 %, 3 REVENDA following 2 at
// +20 %, 4 ESPECIAL following 1 at +50 % without automatic update, 5 PRAZO (main).
class PrecosProduto : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO, CASASDECIMAISVALORES, PRECOCUSTOALTERAPRECOVENDA)"
        " values (1, 1, 'N', 2, 'S')",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 4, 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (9, 1, 'PC', 'Peça', 'N')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
        " FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, FK_TIPOCODIGOBARRASEMBALAGEM,"
        " PRECOCUSTO, FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, FK_ENQUADRAMENTOIPI, FK_TIPOCALCULOPISCOFINS, FATORCUSTOINDIRETOPRODUCAO,"
        " FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS)"
        " values (1, 1, '0001', 'PARAFUSO', 'PARAF', 1, 9, 9, 9, 1, 1, 10, 1, 1, 999, 1, 100, 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (11, 1, '0001', 'PARAFUSO', 'PARAF')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO) values (1, 1, 1, 'VAREJO', 'S')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO, FK_TABELAPRECOPRINCIPAL,"
        " PERCDIFTABPRINCIPAL, ATUALIZACAOAUTOMATICA) values (2, 1, 2, 'ATACADO', 'S', 1, -10, 'S')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO, FK_TABELAPRECOPRINCIPAL,"
        " PERCDIFTABPRINCIPAL, ATUALIZACAOAUTOMATICA) values (3, 1, 3, 'REVENDA', 'S', 2, 20, 'S')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO, FK_TABELAPRECOPRINCIPAL,"
        " PERCDIFTABPRINCIPAL, ATUALIZACAOAUTOMATICA) values (4, 1, 4, 'ESPECIAL', 'S', 1, 50, 'N')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO) values (5, 1, 5, 'PRAZO', 'S')",
        "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 1)",
    });
    RecarregaConfiguracaoLoja();
  }
  void Altera() {
    Tela = std::make_unique<TCadProdutos>(nullptr);
    ASSERT_TRUE(Tela->Abre(1));
    Tela->Prepara(false);
    Tela->Show();
    Clica("BtnAltera");
  }
  void Clica(const char* Nome) {
    auto* B = TDriverSemJanela::Procura<TButton>(*Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    B->Click();
  }
  TKvClientDataSet& Precos() { return Tela->cdsPrecoVenda; }
  TWinControl* Controle(const char* Campo) { return Tela->Detalhe("PrecoVenda")->Controles.at(Campo); }
  // The value set in the price row's field as typed there, the field then left.
  void Digita(const char* Controle, const char* Campo, double Valor) {
    Tela->FocusControl(this->Controle(Controle));
    Precos().FieldByName(Campo).SetAsFloat(Valor);
    Tela->FocusControl(this->Controle("PERCENTUALCOMISSAO"));
  }
  // The rows as "table:value", in table order.
  std::string Linhas() {
    return Sessao.Valor("select list(FK_TABELAPRECOVENDA || ':' || VALOR, ' ') from"
                        " (select FK_TABELAPRECOVENDA, VALOR from PRECOVENDA where FK_PRODUTOS = 1"
                        " order by FK_TABELAPRECOVENDA)");
  }
  double Valor(int Tabela) {
    if (!Precos().Locate("Fk_TabelaPrecoVenda", {TValor::Inteiro32(Tabela)}, 0)) return -1;
    return Precos().FieldByName("Valor").AsFloat();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadProdutos> Tela;
};

// A new main row priced by its margin, its direct followers offered, the
// one without automatic update too; the values are saved.
TEST_F(PrecosProduto, NovaLinhaPelaMargemOfereceAsSeguintes) {
  Altera();
  Clica("BtnIncluePrecoVenda");
  ASSERT_EQ(Precos().State(), TDataSetState::dsInsert);
  EXPECT_EQ(Precos().FieldByName("TipoAtualizacao").AsString(), "M");
  auto* Data = dynamic_cast<TCustomEdit*>(Controle("DATAATUALIZACAO"));
  ASSERT_NE(Data, nullptr);
  EXPECT_TRUE(Data->ReadOnly());
  Tela->FocusControl(Controle("FK_TABELAPRECOVENDA"));
  Precos().FieldByName("Fk_TabelaPrecoVenda").SetAsInteger(1);
  EXPECT_EQ(Precos().FieldByName("DescricaoTabelaPreco").AsString(), "VAREJO");
  EXPECT_TRUE(Controle("MARGEMLUCRO")->Enabled());
  Digita("MARGEMLUCRO", "MargemLucro", 35);
  EXPECT_NEAR(Precos().FieldByName("Valor").AsFloat(), 13.5, 1e-9);
  EXPECT_EQ(Precos().FieldByName("DataAtualizacao").AsDateTime(), Date());
  Roteiro.Responde("Sim");
  Clica("BtnGravaPrecoVenda");
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
  EXPECT_EQ(Roteiro.Textos()[0], "Deseja incluir as tabelas de preço dependentes a esta tabela ?");
  EXPECT_EQ(Precos().State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Precos().RecordCount(), 3);
  EXPECT_NEAR(Valor(2), 12.15, 1e-9);
  EXPECT_NEAR(Valor(4), 20.25, 1e-9);
  EXPECT_EQ(Precos().FieldByName("DescricaoTabelaPreco").AsString(), "ESPECIAL");
  EXPECT_EQ(Valor(3), -1);
  Clica("BtnGrava");
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Linhas(), "1:13.500000 2:12.150000 4:20.250000");
}

// An altered main row refreshes the chain to its end, never the table
// without automatic update; a follower's row has no margin.
TEST_F(PrecosProduto, AlteracaoAtualizaACadeia) {
  Sessao.Executa({"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 1, 1, 100)",
                  "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 1, 2, 90)",
                  "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (3, 1, 3, 108)",
                  "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (4, 1, 4, 150)"});
  Altera();
  ASSERT_NE(Valor(2), -1);
  Clica("BtnAlteraPrecoVenda");
  EXPECT_FALSE(Controle("MARGEMLUCRO")->Enabled());
  Clica("BtnCancelaPrecoVenda");
  ASSERT_NE(Valor(1), -1);
  Clica("BtnAlteraPrecoVenda");
  EXPECT_TRUE(Controle("MARGEMLUCRO")->Enabled());
  Digita("VALOR", "Valor", 200);
  Clica("BtnGravaPrecoVenda");
  EXPECT_TRUE(Roteiro.Textos().empty());
  EXPECT_EQ(Precos().FieldByName("Fk_TabelaPrecoVenda").AsInteger(), 1);
  Clica("BtnGrava");
  EXPECT_EQ(Linhas(), "1:200.000000 2:180.000000 3:216.000000 4:150.000000");
}

// A follower's row takes its price from the main row when there is one, and
// keeps its value when there is none.
TEST_F(PrecosProduto, TabelaSeguinteEscolhida) {
  Altera();
  Clica("BtnIncluePrecoVenda");
  Precos().FieldByName("Valor").SetAsFloat(7);
  Tela->FocusControl(Controle("FK_TABELAPRECOVENDA"));
  Precos().FieldByName("Fk_TabelaPrecoVenda").SetAsInteger(2);
  Tela->FocusControl(Controle("VALOR"));
  EXPECT_NEAR(Precos().FieldByName("Valor").AsFloat(), 7, 1e-9);
  EXPECT_FALSE(Controle("MARGEMLUCRO")->Enabled());
  Clica("BtnCancelaPrecoVenda");

  Sessao.Executa({"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 1, 1, 100)"});
  Clica("BtnCancela");
  Altera();
  Clica("BtnIncluePrecoVenda");
  Tela->FocusControl(Controle("FK_TABELAPRECOVENDA"));
  Precos().FieldByName("Fk_TabelaPrecoVenda").SetAsInteger(2);
  Tela->FocusControl(Controle("VALOR"));
  EXPECT_NEAR(Precos().FieldByName("Valor").AsFloat(), 90, 1e-9);
}

// The cost reprices the main tables by their margins, then their followers,
// only while the current row has a margin.
TEST_F(PrecosProduto, CustoRecalculaOsPrecos) {
  Sessao.Executa({"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO)"
                  " values (1, 1, 1, 100, 0)",
                  "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 1, 2, 90)",
                  "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO)"
                  " values (5, 1, 5, 30, 50)"});
  const auto Custo = [&](double Valor) {
    Tela->FocusControl(Tela->ControleDoCampo("PrecoCusto"));
    Tela->DataSet().FieldByName("PrecoCusto").SetAsFloat(Valor);
    Tela->FocusControl(Tela->ControleDoCampo("PrecoMinimo"));
  };
  Altera();
  ASSERT_NE(Valor(1), -1);
  Custo(20);
  EXPECT_NEAR(Valor(1), 100, 1e-9);
  EXPECT_NEAR(Valor(2), 90, 1e-9);
  EXPECT_NEAR(Valor(5), 30, 1e-9);
  // The current row with a margin: every main row by its own margin.
  ASSERT_NE(Valor(5), -1);
  Custo(12);
  EXPECT_NEAR(Valor(1), 12, 1e-9);
  EXPECT_NEAR(Valor(2), 10.8, 1e-9);
  EXPECT_NEAR(Valor(5), 18, 1e-9);
}

// A promotional price of 0 clears the promotion's dates and disables them.
TEST_F(PrecosProduto, DatasDaPromocao) {
  Sessao.Executa({"update PRODUTOS set PRECOPROMOCIONAL = 5, INICIOPROMOCAO = '2026-01-01',"
                  " TERMINOPROMOCAO = '2026-01-31' where PK = 1"});
  Altera();
  Tela->FocusControl(Tela->ControleDoCampo("PrecoPromocional"));
  Tela->FocusControl(Tela->ControleDoCampo("PercDescontoMaximo"));
  EXPECT_TRUE(Tela->ControleDoCampo("InicioPromocao")->Enabled());
  EXPECT_FALSE(Tela->DataSet().FieldByName("InicioPromocao").IsNull());
  Tela->FocusControl(Tela->ControleDoCampo("PrecoPromocional"));
  Tela->DataSet().FieldByName("PrecoPromocional").SetAsFloat(0);
  Tela->FocusControl(Tela->ControleDoCampo("PercDescontoMaximo"));
  EXPECT_FALSE(Tela->ControleDoCampo("InicioPromocao")->Enabled());
  EXPECT_TRUE(Tela->DataSet().FieldByName("InicioPromocao").IsNull());
  EXPECT_TRUE(Tela->DataSet().FieldByName("TerminoPromocao").IsNull());
}

}  // namespace
