// The sale price screens over a real database, driven through their
// controls: the price lines of a table typed per product and per grid
// item, with their dates and kinds as a change of price or of commission
// leaves them, the filters hiding products from the lines and the lookup,
// the deletion and the repeated product; a table filled from another; the
// readjustments of a table and of a customer's prices worked out by hand;
// and the same road through a real server on 127.0.0.1.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/ReajustePrecoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPrecos = TDriverSemJanela;

// Table 901 of group 1. The family 10 (product 900, no grid item) and the
// products 100 (910), 10A (911), 10B (912) and 210 (913), each with its grid
// item 9x1 (code with ".1"). Priced in table 901: product 100 at 5.00 with
// commission 1.5, readjusted on 10/01/2026; 10A at 7.00 typed on that date;
// 210 at 9.00. Grid item 100.1 at 5.50, typed.
class PrecosVendaTelas : public ::testing::Test {
protected:
  explicit PrecosVendaTelas(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {
    std::vector<std::string> C = {
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (901, 901, 'BALCAO', 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS, ATIVO) values (900, '10', 'FAMILIA', 1, 'S')",
    };
    for (const auto& [Pk, Codigo] : {std::pair{910, "100"}, {911, "10A"}, {912, "10B"}, {913, "210"}}) {
      const std::string P = std::to_string(Pk), Cod = Codigo;
      C.push_back("insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS, ATIVO) values (" + P + ", '" + Cod +
                  "', 'PRODUTO " + Cod + "', 1, 'S')");
      C.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (" + P + "1, " +
                  P + ", '" + Cod + ".1', 'GRADE " + Cod + "', 'S')");
    }
    C.insert(C.end(),
             {"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO, DATAATUALIZACAO,"
              " TIPOATUALIZACAO) values (9501, 910, 901, 5, 1.5, '2026-01-10', 'R')",
              "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, DATAATUALIZACAO, TIPOATUALIZACAO)"
              " values (9502, 911, 901, 7, '2026-01-10', 'L')",
              "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (9503, 913, 901, 9)",
              "insert into PRECOVENDAGRADE (PK, FK_GRADEPRODUTO, FK_TABELAPRECOVENDA, VALOR, DATAATUALIZACAO,"
              " TIPOATUALIZACAO) values (9601, 9101, 901, 5.5, '2026-01-10', 'L')"});
    Sessao.Executa(C);
  }

  std::unique_ptr<TTelaGenerica> Abre(const char* Classe) {
    const DefinicaoTela& T = TelaDaClasse(Classe);
    std::unique_ptr<TTelaGenerica> Tela(T.Fabrica ? T.Fabrica(nullptr) : new TTelaGenerica(nullptr, T));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* B = DriverPrecos::Procura<TControl>(Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    ASSERT_TRUE(B->Enabled()) << Nome;
    DriverPrecos::Clica(*B);
  }
  // The table and date chosen, the family typed when given, then "&Pesquisa".
  static void Pesquisa(TTelaGenerica& Tela, const std::string& Familia = "") {
    DigitaESai(Tela, "DbLCBTabelaPreco", "901", "EDDataAtualizacao");
    DigitaESai(Tela, "EDDataAtualizacao", "15032026", "DbLCBFamiliaProduto");
    if (!Familia.empty()) DigitaESai(Tela, "DbLCBFamiliaProduto", Familia, "DbLCBGrupoProduto");
    Clica(Tela, "BtnPesquisa");
  }
  // The end of the toolbar's buttons' names.
  static std::string Sufixo(TTelaGenerica& Tela) {
    return Tela.ClassName() == "TLancamentoPrecoGrade" ? "Grade" : "Produtos";
  }
  // The line of that code made current through the toolbar's moves.
  static void VaiPara(TTelaGenerica& Tela, const std::string& Codigo) {
    Clica(Tela, "BtnPrimeiro" + Sufixo(Tela));
    while (Tela.DataSet().FieldByName("CODIGOPRODUTO").AsString() != Codigo) {
      ASSERT_FALSE(Tela.DataSet().Eof()) << Codigo;
      Clica(Tela, "BtnPosterior" + Sufixo(Tela));
    }
  }
  static std::string Codigos(TKvClientDataSet& D) {
    std::string R;
    for (D.First(); !D.Eof(); D.Next()) R += (R.empty() ? "" : " ") + D.FieldByName("CODIGOPRODUTO").AsString();
    return R;
  }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// A commission alone keeps the line's date and kind; a new price stamps the
// typed date and "L"; a new line always "L"; a deleted line is gone; all in
// one transaction at "&Confirma", the screen back to choosing.
TEST_F(PrecosVendaTelas, LinhasDoProdutoGravadasNoConfirma) {
  auto Tela = Abre("TLancamentoPrecoProduto");
  EXPECT_FALSE(DriverPrecos::Procura<TControl>(*Tela, "BtnConfirma")->Enabled());
  Pesquisa(*Tela);
  EXPECT_EQ(Codigos(Tela->DataSet()), "100 10A 210");
  VaiPara(*Tela, "100");
  Clica(*Tela, "BtnAltera" + Sufixo(*Tela));
  EXPECT_FALSE(DriverPrecos::Procura<TControl>(*Tela, "BtnConfirma")->Enabled());
  DigitaESai(*Tela, "DbENPercentualComissao", "2,5", "DBENValor");
  Clica(*Tela, "BtnGrava" + Sufixo(*Tela));
  VaiPara(*Tela, "10A");
  Clica(*Tela, "BtnAltera" + Sufixo(*Tela));
  DigitaESai(*Tela, "DBENValor", "7,5", "DbENPercentualComissao");
  Clica(*Tela, "BtnGrava" + Sufixo(*Tela));
  VaiPara(*Tela, "210");
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnExclue" + Sufixo(*Tela));
  Clica(*Tela, "BtnInclue" + Sufixo(*Tela));
  DigitaESai(*Tela, "DBLCBProduto", "10B", "DBENValor");
  EXPECT_EQ(Tela->DataSet().FieldByName("DESCRICAO").AsString(), "PRODUTO 10B");
  // Without a family the lookup waits for 3 typed characters.
  EXPECT_EQ(DriverPrecos::Procura<TKvDbLookupComboBox>(*Tela, "DBLCBProduto")->MinimoParaSelect(), 3);
  DigitaESai(*Tela, "DBENValor", "3", "DbENPercentualComissao");
  Clica(*Tela, "BtnGrava" + Sufixo(*Tela));
  if (Tela->DataSet().State() == TDataSetState::dsInsert) Clica(*Tela, "BtnCancela" + Sufixo(*Tela));
  EXPECT_EQ(Sessao.Valor("select count(*) from PRECOVENDA where FK_TABELAPRECOVENDA = 901"), "3");
  Clica(*Tela, "BtnConfirma");
  EXPECT_FALSE(Tela->DataSet().Active());
  EXPECT_EQ(Sessao.Valor("select list(P.CODIGOPRODUTO || ':' || V.VALOR || ':' || coalesce(V.PERCENTUALCOMISSAO, 0) ||"
                         " ':' || V.DATAATUALIZACAO || ':' || V.TIPOATUALIZACAO, ' ') from (select * from PRECOVENDA"
                         " where FK_TABELAPRECOVENDA = 901 order by FK_PRODUTOS) V join PRODUTOS P on P.PK = V.FK_PRODUTOS"),
            "100:5.000000:2.5000:2026-01-10:R 10A:7.500000:0.0000:2026-03-15:L 10B:3.000000:0.0000:2026-03-15:L");
  EXPECT_EQ(Sessao.Valor("select count(*) from PRECOVENDA where FK_PRODUTOS = 912 and PK is not null"), "1");
  EXPECT_EQ(Roteiro.Textos().size(), 1u);
}

// The family 10 shows 100 and 10A, not 210, and its product lookup finds no
// 210 to add; a product already among the lines is refused.
TEST_F(PrecosVendaTelas, FiltrosEscondemProdutos) {
  auto Tela = Abre("TLancamentoPrecoProduto");
  Pesquisa(*Tela, "10");
  EXPECT_EQ(Codigos(Tela->DataSet()), "100 10A");
  Clica(*Tela, "BtnInclue" + Sufixo(*Tela));
  DigitaESai(*Tela, "DBLCBProduto", "210", "DBENValor");
  EXPECT_TRUE(Tela->DataSet().FieldByName("FK_PRODUTOS").IsNull());
  // With a family it lists the family's products at once.
  EXPECT_EQ(DriverPrecos::Procura<TKvDbLookupComboBox>(*Tela, "DBLCBProduto")->MinimoParaSelect(), 0);
  DigitaESai(*Tela, "DBLCBProduto", "100", "DBENValor");
  DigitaESai(*Tela, "DBENValor", "1", "DbENPercentualComissao");
  Clica(*Tela, "BtnGrava" + Sufixo(*Tela));
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "Código repetido !!!");
}

// Closing with lines read asks; "Não" keeps the screen open.
TEST_F(PrecosVendaTelas, FecharComLinhasPergunta) {
  auto Tela = Abre("TLancamentoPrecoProduto");
  Pesquisa(*Tela);
  Roteiro.Responde("Não");
  Tela->Close();
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "Deseja cancelar ?");
  EXPECT_TRUE(Tela->Visible());
}

// The grid form: a grid item's lines, its price changed.
TEST_F(PrecosVendaTelas, LinhasDaGrade) {
  auto Tela = Abre("TLancamentoPrecoGrade");
  Pesquisa(*Tela);
  EXPECT_EQ(Codigos(Tela->DataSet()), "100.1");
  VaiPara(*Tela, "100.1");
  Clica(*Tela, "BtnAltera" + Sufixo(*Tela));
  DigitaESai(*Tela, "DBENValor", "6", "DbENPercentualComissao");
  Clica(*Tela, "BtnGrava" + Sufixo(*Tela));
  Clica(*Tela, "BtnInclue" + Sufixo(*Tela));
  DigitaESai(*Tela, "DBLCBGradeProduto", "10A.1", "DBENValor");
  DigitaESai(*Tela, "DBENValor", "8", "DbENPercentualComissao");
  Clica(*Tela, "BtnGrava" + Sufixo(*Tela));
  if (Tela->DataSet().State() == TDataSetState::dsInsert) Clica(*Tela, "BtnCancela" + Sufixo(*Tela));
  Clica(*Tela, "BtnConfirma");
  EXPECT_EQ(Sessao.Valor("select list(FK_GRADEPRODUTO || ':' || VALOR || ':' || DATAATUALIZACAO || ':' ||"
                         " TIPOATUALIZACAO, ' ') from (select * from PRECOVENDAGRADE where FK_TABELAPRECOVENDA = 901"
                         " order by FK_GRADEPRODUTO)"),
            "9101:6.000000:2026-03-15:L 9111:8.000000:2026-03-15:L");
}

namespace {

// Tables 902, following 901 at -10 %, and 903, following 902 at 5 %.
class AtualizaTabelaPrecoTela : public PrecosVendaTelas {
protected:
  AtualizaTabelaPrecoTela() {
    Sessao.Executa({"insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS,"
                    " FK_TABELAPRECOPRINCIPAL, PERCDIFTABPRINCIPAL) values (902, 902, 'ATACADO', 1, 901, -10)",
                    "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS,"
                    " FK_TABELAPRECOPRINCIPAL, PERCDIFTABPRINCIPAL) values (903, 903, 'REVENDA', 1, 902, 5)"});
  }
  std::string Percentual(TTelaGenerica& Tela) {
    const TField& P = Tela.DataSet().FieldByName("Percentual");
    return P.IsNull() ? "" : P.AsBCD().ComEscala(2).ParaTexto() + " " + Tela.DataSet().FieldByName("Acrescimo").AsString();
  }
};

}  // namespace

// A destination following the origin at -10 % proposes 10 unchecked and the
// database takes 10 % off the origin's prices: 5.00 → 4.50, 7.00 → 6.30,
// 9.00 → 8.10, dated as typed, kind "T"; a destination following another
// table proposes nothing; the grid box is hidden without grid prices.
TEST_F(AtualizaTabelaPrecoTela, PropoeADiferencaEAtualiza) {
  auto Tela = Abre("TAtualizaTabelaPreco");
  EXPECT_EQ(Tela->ControleDoCampo("PorGrade"), nullptr);
  DigitaESai(*Tela, "DBLCBTabelaPrecoOrigem", "901", "DBLCBTabelaPrecoDestino");
  DigitaESai(*Tela, "DBLCBTabelaPrecoDestino", "903", "EDAtualizacao");
  EXPECT_EQ(Percentual(*Tela), "");
  DigitaESai(*Tela, "DBLCBTabelaPrecoDestino", "902", "EDAtualizacao");
  EXPECT_EQ(Percentual(*Tela), "10.00 N");
  DigitaESai(*Tela, "EDAtualizacao", "20032026", "ENPercentual");
  Clica(*Tela, "BtnConfirma");
  EXPECT_EQ(Sessao.Valor("select list(FK_PRODUTOS || ':' || VALOR || ':' || DATAATUALIZACAO || ':' || TIPOATUALIZACAO,"
                         " ' ') from (select * from PRECOVENDA where FK_TABELAPRECOVENDA = 902 order by FK_PRODUTOS)"),
            "910:4.500000:2026-03-20:T 911:6.300000:2026-03-20:T 913:8.100000:2026-03-20:T");
  EXPECT_TRUE(Tela->Visible());
}

// The same table as origin and destination is refused and the destination cleared.
TEST_F(AtualizaTabelaPrecoTela, TabelasIguaisRecusadas) {
  auto Tela = Abre("TAtualizaTabelaPreco");
  DigitaESai(*Tela, "DBLCBTabelaPrecoOrigem", "901", "DBLCBTabelaPrecoDestino");
  DigitaESai(*Tela, "DBLCBTabelaPrecoDestino", "901", "EDAtualizacao");
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "As Tabelas de Preço devem ser diferentes.");
  EXPECT_TRUE(Tela->DataSet().FieldByName("FK_TabelaPrecoDestino").IsNull());
}

namespace {

// The inactive product 10C (914) priced 4.00 in table 901; customer 950 with
// its codes C100 (product 100, 12.00 in company 1 and 20.00 in company 2) and
// C10A (product 10A, no price).
class ReajustePrecoTelas : public PrecosVendaTelas {
protected:
  explicit ReajustePrecoTelas(TTransporte Transporte = TTransporte::Padrao) : PrecosVendaTelas(Transporte) {
    Sessao.Executa(
        {"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS, ATIVO) values (914, '10C', 'INATIVO', 1, 'N')",
         "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (9504, 914, 901, 4)",
         "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
         "update PRODUTOS set FK_GRUPOEMPRESAS = 1 where PK in (910, 911)",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (950, 950, 'CLIENTE', 'S', 1)",
         "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (960, 950, 910, 'C100')",
         "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (961, 950, 911, 'C10A')",
         "insert into PRECOVENDAPORCLIENTE (PK, FK_CLIENTEPRODUTO, FK_EMPRESAS, PRECOVENDA) values (970, 960, 1, 12)",
         "insert into PRECOVENDAPORCLIENTE (PK, FK_CLIENTEPRODUTO, FK_EMPRESAS, PRECOVENDA) values (971, 960, 2, 20)"});
  }
  // 10 % up, rounded up to 0.50, less 0.01.
  static void Regra(TTelaGenerica& Tela) {
    DigitaESai(Tela, "ENPercentualReajuste", "10", "ENArredondamento");
    DigitaESai(Tela, "ENArredondamento", "0,5", "ENValorDeduzir");
    DigitaESai(Tela, "ENValorDeduzir", "0,01", "ENPercentualReajuste");
  }
  // The grid's row of that line (1 the first), reached by keys.
  static void VaiParaLinha(TTelaGenerica& Tela, int Linha) {
    DriverPrecos::Clica(*DriverPrecos::Procura<TControl>(Tela, "DbGPrecoVenda"));
    DriverPrecos::Pressiona(Teclas::VK_HOME);
    for (int I = 1; I < Linha; ++I) DriverPrecos::Pressiona(Teclas::VK_DOWN);
  }
  static std::string Lista(TKvClientDataSet& D, const char* Marca, const char* Codigo, const char* Novo) {
    std::string R;
    for (D.First(); !D.Eof(); D.Next())
      R += (R.empty() ? "" : " ") + D.FieldByName(Codigo).AsString() + ":" + D.FieldByName(Novo).AsBCD().ComEscala(2).ParaTexto() +
           (D.FieldByName(Marca).AsString() == "X" ? "X" : "");
    return R;
  }
};

}  // namespace

// By hand: 5.00 + 0.50 = 5.50, a multiple of 0.50, less 0.01 = 5.49; 7.00 +
// 0.70 = 7.70, raised 0.30 to 8.00, 7.99; 9.00 + 0.90 = 9.90 → 10.00, 9.99.
// The inactive 10C is listed only with "Considera Inativos". 210 unmarked
// keeps its price; 10A's price typed as 8.25; the rows written are dated as
// typed with "R".
TEST_F(ReajustePrecoTelas, TabelaReajustadaPelosMarcados) {
  auto Tela = Abre("TCadReajustePrecoVenda");
  DigitaESai(*Tela, "DbLCBTabelaPrecoVenda", "901", "EDDataAtualizacao");
  DigitaESai(*Tela, "EDDataAtualizacao", "01042026", "DbLCBProduto");
  Regra(*Tela);
  Clica(*Tela, "BtnCalcula");
  auto& R = dynamic_cast<TCadReajustePrecoVenda&>(*Tela);
  EXPECT_EQ(Lista(R.cdsReajustePreco, "CalcAtualizar", "CalcCodigoProduto", "CalcValorReajustado"),
            "100:5.49X 10A:7.99X 210:9.99X");
  VaiParaLinha(*Tela, 3);
  DriverPrecos::Pressiona(Teclas::VK_SPACE);
  EXPECT_FALSE(R.BtnAlteraPreco->Enabled());
  VaiParaLinha(*Tela, 2);
  EXPECT_TRUE(R.BtnAlteraPreco->Enabled());
  Janelas.QuandoAbrir([](TCustomForm& Valor) {
    EXPECT_EQ(Valor.Caption(), "Preço de Venda");
    DriverPrecos::Digita("8,25");
    DriverPrecos::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
  });
  DriverPrecos::Pressiona(Teclas::VK_RETURN);
  EXPECT_EQ(Lista(R.cdsReajustePreco, "CalcAtualizar", "CalcCodigoProduto", "CalcValorReajustado"),
            "100:5.49X 10A:8.25X 210:9.99");
  Clica(*Tela, "BtnConfirma");
  EXPECT_FALSE(R.cdsReajustePreco.Active());
  EXPECT_EQ(Sessao.Valor("select list(FK_PRODUTOS || ':' || VALOR || ':' || coalesce(DATAATUALIZACAO, '-') || ':' ||"
                         " coalesce(TIPOATUALIZACAO, '-'), ' ') from (select * from PRECOVENDA where"
                         " FK_TABELAPRECOVENDA = 901 order by FK_PRODUTOS)"),
            "910:5.490000:2026-04-01:R 911:8.250000:2026-04-01:R 913:9.000000:-:- 914:4.000000:-:-");
  // Inactive products only with the box.
  DigitaESai(*Tela, "DbLCBTabelaPrecoVenda", "901", "CBInavitovs");
  DriverPrecos::Pressiona(Teclas::VK_SPACE);
  Clica(*Tela, "BtnCalcula");
  EXPECT_EQ(Lista(R.cdsReajustePreco, "CalcAtualizar", "CalcCodigoProduto", "CalcValorAtual"),
            "100:5.49X 10A:8.25X 10C:4.00X 210:9.00X");
}

// "Por Grade" lists the table's grid prices: 100.1 at 5.50 → 6.05, raised
// to 6.50, less 0.01 = 6.49.
TEST_F(ReajustePrecoTelas, TabelaPorGrade) {
  auto Tela = Abre("TCadReajustePrecoVenda");
  DigitaESai(*Tela, "DbLCBTabelaPrecoVenda", "901", "CBPorGrade");
  DriverPrecos::Pressiona(Teclas::VK_SPACE);
  Regra(*Tela);
  Clica(*Tela, "BtnCalcula");
  auto& R = dynamic_cast<TCadReajustePrecoVenda&>(*Tela);
  EXPECT_EQ(Lista(R.cdsReajustePreco, "CalcAtualizar", "CalcCodigoProduto", "CalcValorReajustado"), "100.1:6.49X");
  Clica(*Tela, "BtnConfirma");
  EXPECT_EQ(Sessao.Valor("select VALOR || ':' || TIPOATUALIZACAO from PRECOVENDAGRADE where PK = 9601"), "6.490000:R");
}

// A save the database refuses keeps the table form's list to confirm again.
TEST_F(ReajustePrecoTelas, FalhaMantemAListaDaTabela) {
  Sessao.Executa({"create trigger T_REAJUSTE_TESTE for PRECOVENDA before update as begin"
                  " new.VALOR = 1 / 0; end"});
  auto Tela = Abre("TCadReajustePrecoVenda");
  DigitaESai(*Tela, "DbLCBTabelaPrecoVenda", "901", "EDDataAtualizacao");
  Regra(*Tela);
  Clica(*Tela, "BtnCalcula");
  Clica(*Tela, "BtnConfirma");
  auto& R = dynamic_cast<TCadReajustePrecoVenda&>(*Tela);
  EXPECT_TRUE(R.cdsReajustePreco.Active());
  EXPECT_EQ(R.cdsReajustePreco.RecordCount(), 3);
  EXPECT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Sessao.Valor("select VALOR from PRECOVENDA where PK = 9501"), "5.000000");
  Roteiro.Responde("Não");
  Tela->Close();
  EXPECT_EQ(Roteiro.Textos().back(), "Deseja cancelar ?");
  EXPECT_TRUE(Tela->Visible());
}

// The customer's products marked with the company's price readjusted: C100
// 12.00 + 1.20 = 13.20, raised to 13.50, less 0.01 = 13.49; C10A without a
// price counts 0, a multiple, less 0.01 = -0.01, a new row of the company.
// The company's row changed, company 2's kept.
TEST_F(ReajustePrecoTelas, ClienteNaEmpresa) {
  auto Tela = Abre("TReajusteProdutosCliente");
  DigitaESai(*Tela, "DBLCBCliente", "950", "DbLCBGrupoProduto");
  Regra(*Tela);
  Clica(*Tela, "BtnCalcula");
  auto& R = dynamic_cast<TReajusteProdutosCliente&>(*Tela);
  EXPECT_EQ(Lista(R.cdsReajustePreco, "CalcMarcado", "CODIGOPRODUTOCLIENTE", "CalcValorReajustado"),
            "C100:13.49X C10A:-0.01X");
  Clica(*Tela, "BtnConfirma");
  EXPECT_FALSE(R.cdsReajustePreco.Active());
  EXPECT_EQ(Sessao.Valor("select list(FK_CLIENTEPRODUTO || ':' || FK_EMPRESAS || ':' || PRECOVENDA, ' ') from"
                         " (select * from PRECOVENDAPORCLIENTE order by FK_CLIENTEPRODUTO, FK_EMPRESAS)"),
            "960:1:13.490000 960:2:20.000000 961:1:-0.010000");
}

// Unmarking sets the new price to 0 and writes nothing for that row; a
// failed save undoes the marks and prices of the list.
TEST_F(ReajustePrecoTelas, ClienteDesmarcadoEFalha) {
  auto Tela = Abre("TReajusteProdutosCliente");
  DigitaESai(*Tela, "DBLCBCliente", "950", "DbLCBGrupoProduto");
  Regra(*Tela);
  Clica(*Tela, "BtnCalcula");
  auto& R = dynamic_cast<TReajusteProdutosCliente&>(*Tela);
  VaiParaLinha(*Tela, 2);
  DriverPrecos::Pressiona(Teclas::VK_SPACE);
  EXPECT_EQ(Lista(R.cdsReajustePreco, "CalcMarcado", "CODIGOPRODUTOCLIENTE", "CalcValorReajustado"),
            "C100:13.49X C10A:0.00");
  Sessao.Executa({"create trigger T_REAJUSTE_CLIENTE for PRECOVENDAPORCLIENTE before update as begin"
                  " new.PRECOVENDA = 1 / 0; end"});
  Clica(*Tela, "BtnConfirma");
  EXPECT_TRUE(R.cdsReajustePreco.Active());
  EXPECT_EQ(Lista(R.cdsReajustePreco, "CalcMarcado", "CODIGOPRODUTOCLIENTE", "PRECOVENDA"), "C100:12.00 C10A:0.00");
  EXPECT_EQ(R.cdsPrecoVendaPorCliente.ChangeCount(), 0);
  EXPECT_EQ(Sessao.Valor("select count(*) from PRECOVENDAPORCLIENTE where FK_CLIENTEPRODUTO = 961"), "0");
}

namespace {

// The same screens through a real server on 127.0.0.1.
class PrecosVendaPeloServidor : public ReajustePrecoTelas {
protected:
  PrecosVendaPeloServidor() : ReajustePrecoTelas(TTransporte::Tcp) {}
};

}  // namespace

// Prices typed per product and per grid item, the table readjusted by 10 %
// (no step, no deduction: 5.00 → 5.50, 7.00 → 7.70, 9.00 → 9.90), the
// customer's price readjusted (12.00 → 13.20), and table 902 filled from 901
// at +10 % (5.50 → 6.05), each read back from the database.
TEST_F(PrecosVendaPeloServidor, PrecosDigitadosReajustadosECopiados) {
  ASSERT_TRUE(Sessao.PorTcp());
  {
    auto Tela = Abre("TLancamentoPrecoProduto");
    Pesquisa(*Tela);
    Clica(*Tela, "BtnInclueProdutos");
    DigitaESai(*Tela, "DBLCBProduto", "10B", "DBENValor");
    DigitaESai(*Tela, "DBENValor", "3", "DbENPercentualComissao");
    Clica(*Tela, "BtnGravaProdutos");
    if (Tela->DataSet().State() == TDataSetState::dsInsert) Clica(*Tela, "BtnCancelaProdutos");
    Clica(*Tela, "BtnConfirma");
  }
  {
    auto Tela = Abre("TLancamentoPrecoGrade");
    Pesquisa(*Tela);
    VaiPara(*Tela, "100.1");
    Clica(*Tela, "BtnAlteraGrade");
    DigitaESai(*Tela, "DBENValor", "6", "DbENPercentualComissao");
    Clica(*Tela, "BtnGravaGrade");
    Clica(*Tela, "BtnConfirma");
  }
  EXPECT_EQ(Sessao.Valor("select VALOR || ':' || TIPOATUALIZACAO from PRECOVENDA where FK_PRODUTOS = 912"), "3.000000:L");
  EXPECT_EQ(Sessao.Valor("select VALOR || ':' || TIPOATUALIZACAO from PRECOVENDAGRADE where PK = 9601"), "6.000000:L");
  {
    auto Tela = Abre("TCadReajustePrecoVenda");
    DigitaESai(*Tela, "DbLCBTabelaPrecoVenda", "901", "EDDataAtualizacao");
    DigitaESai(*Tela, "ENPercentualReajuste", "10", "ENArredondamento");
    Clica(*Tela, "BtnCalcula");
    Clica(*Tela, "BtnConfirma");
  }
  EXPECT_EQ(Sessao.Valor("select list(FK_PRODUTOS || ':' || VALOR || ':' || TIPOATUALIZACAO, ' ') from (select * from"
                         " PRECOVENDA where FK_TABELAPRECOVENDA = 901 and FK_PRODUTOS <> 914 order by FK_PRODUTOS)"),
            "910:5.500000:R 911:7.700000:R 912:3.300000:R 913:9.900000:R");
  {
    auto Tela = Abre("TReajusteProdutosCliente");
    DigitaESai(*Tela, "DBLCBCliente", "950", "DbLCBGrupoProduto");
    DigitaESai(*Tela, "ENPercentualReajuste", "10", "ENArredondamento");
    Clica(*Tela, "BtnCalcula");
    VaiParaLinha(*Tela, 2);
    DriverPrecos::Pressiona(Teclas::VK_SPACE);
    Clica(*Tela, "BtnConfirma");
  }
  EXPECT_EQ(Sessao.Valor("select list(FK_CLIENTEPRODUTO || ':' || FK_EMPRESAS || ':' || PRECOVENDA, ' ') from"
                         " (select * from PRECOVENDAPORCLIENTE order by FK_CLIENTEPRODUTO, FK_EMPRESAS)"),
            "960:1:13.200000 960:2:20.000000");
  Sessao.Executa({"insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values"
                  " (902, 902, 'ATACADO', 1)"});
  {
    auto Tela = Abre("TAtualizaTabelaPreco");
    DigitaESai(*Tela, "DBLCBTabelaPrecoOrigem", "901", "DBLCBTabelaPrecoDestino");
    DigitaESai(*Tela, "DBLCBTabelaPrecoDestino", "902", "EDAtualizacao");
    DigitaESai(*Tela, "ENPercentual", "10", "EDAtualizacao");
    Clica(*Tela, "BtnConfirma");
  }
  EXPECT_EQ(Sessao.Valor("select VALOR || ':' || TIPOATUALIZACAO from PRECOVENDA where FK_TABELAPRECOVENDA = 902"
                         " and FK_PRODUTOS = 910"),
            "6.050000:T");
}

namespace {

// The demonstration database as "make run" creates it.
class PrecosVendaDemonstracao : public ::testing::Test {
protected:
  PrecosVendaDemonstracao() { Sessao.CarregaDemonstracao(); }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// On day one the wholesale table 2 follows the retail table 1 at -10 %: it
// proposes 10 unchecked and is filled with the retail prices less 10 %,
// rounded half up at 2 decimals: 0.85 → 0.765 → 0.77, 1.10 → 0.99, 0.35 →
// 0.315 → 0.32, 249.90 → 224.91, 489.00 → 440.10.
TEST_F(PrecosVendaDemonstracao, AtacadoDoVarejo) {
  const DefinicaoTela& T = TelaDaClasse("TAtualizaTabelaPreco");
  std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, T));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  DigitaESai(*Tela, "DBLCBTabelaPrecoOrigem", "1", "DBLCBTabelaPrecoDestino");
  DigitaESai(*Tela, "DBLCBTabelaPrecoDestino", "2", "EDAtualizacao");
  EXPECT_EQ(Tela->DataSet().FieldByName("Percentual").AsBCD().ComEscala(2).ParaTexto() + " " +
                Tela->DataSet().FieldByName("Acrescimo").AsString(),
            "10.00 N");
  TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Tela, "BtnConfirma"));
  EXPECT_EQ(Sessao.Valor("select list(P.CODIGOPRODUTO || ':' || V.VALOR, ' ') from (select V.* from PRECOVENDA V"
                         " join TABELAPRECOVENDA T on T.PK = V.FK_TABELAPRECOVENDA and T.CODIGOTABELAPRECO = 2"
                         " order by V.FK_PRODUTOS) V join PRODUTOS P on P.PK = V.FK_PRODUTOS"),
            "01.001.0001:0.770000 01.001.0002:0.990000 01.002.0001:0.320000 01.003.0001:224.910000"
            " 01.003.0002:440.100000");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// Esc with a list cancels it (back to the selection, nothing written); Esc
// again closes the form without a question.
TEST_F(ReajustePrecoTelas, EscCancelaAListaEDepoisFecha) {
  auto Tela = Abre("TCadReajustePrecoVenda");
  DigitaESai(*Tela, "DbLCBTabelaPrecoVenda", "901", "EDDataAtualizacao");
  Regra(*Tela);
  Clica(*Tela, "BtnCalcula");
  auto& R = dynamic_cast<TCadReajustePrecoVenda&>(*Tela);
  ASSERT_TRUE(R.cdsReajustePreco.Active());
  DriverPrecos::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(R.cdsReajustePreco.Active());
  EXPECT_TRUE(R.BtnCalcula->Enabled());
  EXPECT_TRUE(Tela->Visible());
  DriverPrecos::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(Tela->Visible());
  EXPECT_TRUE(Roteiro.Textos().empty());
  EXPECT_EQ(Sessao.Valor("select VALOR from PRECOVENDA where PK = 9501"), "5.000000");
}

// The demonstration's family 01.001. selects its products: the two screws
// readjusted by 10 %, 0.85 + 0.085 (half up 0.09) = 0.94 and 1.10 + 0.11 =
// 1.21.
TEST_F(PrecosVendaDemonstracao, FamiliaDaDemonstracao) {
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadReajustePrecoVenda").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  DigitaESai(*Tela, "DbLCBTabelaPrecoVenda", "1", "EDDataAtualizacao");
  DigitaESai(*Tela, "DbLCBProduto", "01.001.", "DbLCBGrupoProduto");
  DigitaESai(*Tela, "ENPercentualReajuste", "10", "ENArredondamento");
  TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Tela, "BtnCalcula"));
  TKvClientDataSet& L = dynamic_cast<TCadReajustePrecoVenda&>(*Tela).cdsReajustePreco;
  std::string R;
  for (L.First(); !L.Eof(); L.Next())
    R += L.FieldByName("CalcCodigoProduto").AsString() + ":" +
         L.FieldByName("CalcValorReajustado").AsBCD().ComEscala(2).ParaTexto() + " ";
  EXPECT_EQ(R, "01.001.0001:0.94 01.001.0002:1.21 ");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The family box of both screens takes the demonstration's code mask:
// "01001." typed reads "01.001.", the family of the two screws.
TEST_F(PrecosVendaDemonstracao, FamiliaDigitadaNaMascara) {
  const struct {
    const char* Classe;
    const char *Tabela, *Familia, *Depois, *Botao;
  } Casos[] = {{"TCadReajustePrecoVenda", "DbLCBTabelaPrecoVenda", "DbLCBProduto", "DbLCBGrupoProduto", "BtnCalcula"},
               {"TLancamentoPrecoProduto", "DbLCBTabelaPreco", "DbLCBFamiliaProduto", "DbLCBGrupoProduto",
                "BtnPesquisa"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Classe);
    const size_t Perguntas = Roteiro.Textos().size();
    const DefinicaoTela& T = TelaDaClasse(C.Classe);
    std::unique_ptr<TTelaGenerica> Tela(T.Fabrica ? T.Fabrica(nullptr) : new TTelaGenerica(nullptr, T));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
    DigitaESai(*Tela, C.Tabela, "1", "EDDataAtualizacao");
    DigitaESai(*Tela, C.Familia, "01001.", C.Depois);
    EXPECT_EQ(dynamic_cast<TKvDbLookupComboBox&>(*Tela->FindComponent(C.Familia)).LeText().substr(0, 7), "01.001.");
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Tela, C.Botao));
    auto* R = dynamic_cast<TCadReajustePrecoVenda*>(Tela.get());
    TKvClientDataSet& L = R ? R->cdsReajustePreco : Tela->DataSet();
    const char* Coluna = R ? "CalcCodigoProduto" : "CODIGOPRODUTO";
    std::string Codigos;
    for (L.First(); !L.Eof(); L.Next()) Codigos += L.FieldByName(Coluna).AsString() + " ";
    EXPECT_EQ(Codigos, "01.001.0001 01.001.0002 ");
    EXPECT_EQ(Roteiro.Textos().size(), Perguntas) << testing::PrintToString(Roteiro.Textos());
    Tela->Close();
  }
}
