// The grid quantity dialog over a real database, driven by keys and clicks
// headless: the product's active grid items with the caller's quantities,
// each launch written at once into the caller's selection, the total, the
// cancel back to the rows the caller gave, the price asked or not, and the
// quantity-and-value dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/ManPrazosEntrega.h"
#include "forms/produtos/AlteraQtdeValor.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Product 21 "P" (cost 1,25, barcode type 1) with active grid items 31 P01
// (short description PRI), 32 P02 and 33 P03 and inactive 34 P04, priced
// 12,5 in table 1; two quantity decimals.
class SelQtdesGradeProdutos : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA,"
        " CASASDECIMAISVALORES) values (1, 1, 2, 2, 2)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, PRECOCUSTO, FK_TIPOCODIGOBARRAS)"
        " values (21, 1, 'P', 'PRODUTO', 'S', 1.25, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (31, 21, 'P01', 'PRIMEIRO', 'PRI', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (32, 21, 'P02', 'SEGUNDO', 'SEG', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (33, 21, 'P03', 'TERCEIRO', 'TER', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (34, 21, 'P04', 'QUARTO', 'N')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
        " values (1, 1, 1, 'VAREJO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO, TIPOATUALIZACAO)"
        " values (1, 21, 1, 12.5, 0, 'M')",
    });
    RecarregaConfiguracaoLoja();
    CriaSelecaoGrade(Selecao);
  }

  // A caller's row for the grid item.
  void Linha(int Grade, const char* Codigo, double Quantidade, double Preco = 0) {
    Selecao.Append();
    Selecao.FieldByName("CalcFK_GradeProduto").SetAsInteger(Grade);
    Selecao.FieldByName("CalcCodigoProduto").SetAsString(Codigo);
    Selecao.FieldByName("CalcQuantidade").SetAsFloat(Quantidade);
    Selecao.FieldByName("CalcPrecoUnitario").SetAsFloat(Preco);
    Selecao.Post();
  }

  // The caller's rows as "code=quantity" in order.
  std::string Linhas() {
    std::string R;
    for (int I = 1; I <= Selecao.RecordCount(); ++I)
      Selecao.LeRegistro(I, [&] {
        R += (R.empty() ? "" : " ") + Selecao.FieldByName("CalcCodigoProduto").AsString() + "=" +
             Selecao.FieldByName("CalcQuantidade").AsString();
      });
    return R;
  }

  // The grid's rows as "code=quantity" in order.
  static std::string Grade(TSelQtdesGradeProdutos& F) {
    TKvClientDataSet& G = F.cdsSelQtdeGradeProduto;
    std::string R;
    for (int I = 1; I <= G.RecordCount(); ++I)
      G.LeRegistro(I, [&] {
        R += (R.empty() ? "" : " ") + G.FieldByName("CODIGOPRODUTO").AsString() + "=" +
             G.FieldByName("CalcQuantidade").AsString();
      });
    return R;
  }

  // The product's code typed in its box, Tab, and "&Pesquisa".
  static void Pesquisa(TSelQtdesGradeProdutos& F, const char* Codigo) {
    Driver::Clica(*F.DBLCBProduto->Edit());
    Driver::Digita(Codigo);
    Driver::Pressiona(Teclas::VK_TAB);
    Driver::Clica(*F.BtnPesquisa);
  }

  // Enter in the grid answered in the quantity dialog with that text.
  void Lanca(const char* Quantidade) {
    Janelas.QuandoAbrir([Quantidade](TCustomForm& Form) {
      auto& D = dynamic_cast<TAlteraValor&>(Form);
      EXPECT_EQ(D.Caption(), "Quantidade");
      Driver::Digita(Quantidade);
      Driver::Clica(*D.BtnConfirma);
    });
    Driver::Pressiona(Teclas::VK_RETURN);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TKvClientDataSet Selecao;
};

// The product searched: its active grid items by code with the caller's
// quantity; Enter launches a quantity, written at once into the caller's
// rows with the short description and the barcode type; a launched row
// moves to the next, a 0 stays and keeps the caller's row with 0, a 0
// without a row adds none; the total follows; "&Confirma" answers true.
TEST_F(SelQtdesGradeProdutos, QuantidadesLancadasNaSelecao) {
  Linha(32, "P02", 2);
  std::string Inicial, Depois;
  std::vector<std::string> Totais;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
    EXPECT_EQ(F.Caption(), "Seleção Grade Produto");
    EXPECT_FALSE(F.PGradeProduto->Enabled());
    Pesquisa(F, "P");
    EXPECT_FALSE(F.PSelecao->Enabled());
    EXPECT_TRUE(F.PGradeProduto->Enabled());
    EXPECT_EQ(F.ActiveControl(), F.DBGSelQtdeGradeProduto);
    Inicial = Grade(F);
    Totais.push_back(Utf8::Apara(F.ENQuantidadeTotal->Text()));
    Lanca("3");
    EXPECT_EQ(F.cdsSelQtdeGradeProduto.RecNo(), 2);
    Totais.push_back(Utf8::Apara(F.ENQuantidadeTotal->Text()));
    Lanca("0");
    EXPECT_EQ(F.cdsSelQtdeGradeProduto.RecNo(), 2);
    Totais.push_back(Utf8::Apara(F.ENQuantidadeTotal->Text()));
    Driver::Pressiona(Teclas::VK_DOWN);
    Lanca("0");
    Depois = Grade(F);
    Driver::Clica(*F.BtnConfirma);
  });
  EXPECT_TRUE(AbreSelQtdesGradeProdutos(nullptr, Selecao, -1, 0, false, "E", 0, 0, nullptr, false, false, 0));
  EXPECT_EQ(Inicial, "P01= P02=2 P03=");
  EXPECT_EQ(Depois, "P01=3 P02=0 P03=0");
  EXPECT_EQ(Totais, (std::vector<std::string>{"2,00", "5,00", "3,00"}));
  EXPECT_EQ(Linhas(), "P02=0 P01=3");
  ASSERT_TRUE(Vai(Selecao, "CalcCodigoProduto", "P01"));
  EXPECT_EQ(Selecao.FieldByName("CalcFK_GradeProduto").AsInteger(), 31);
  EXPECT_EQ(Selecao.FieldByName("CalcDescricaoProduto").AsString(), "PRI");
  EXPECT_EQ(Selecao.FieldByName("CalcFk_TipoCodigoBarras").AsInteger(), 1);
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// "C&ancela", or Esc while the grid is shown, takes back every launch and
// lets another product be searched; then "&Sair", or Esc, answers false.
// "&Pesquisa" without a product is refused.
TEST_F(SelQtdesGradeProdutos, CancelaDesfazOsLancamentos) {
  for (const bool PorEsc : {false, true}) {
    SCOPED_TRACE(PorEsc);
    while (!Selecao.IsEmpty()) Selecao.Delete();
    Linha(32, "P02", 2);
    std::string Grades;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
      Lanca("3");
      Lanca("5");
      EXPECT_EQ(Linhas(), "P02=5 P01=3");
      if (PorEsc)
        Driver::Pressiona(Teclas::VK_ESCAPE);
      else
        Driver::Clica(*F.BtnCancela);
      EXPECT_EQ(Linhas(), "P02=2");
      EXPECT_FALSE(F.cdsSelQtdeGradeProduto.Active());
      EXPECT_TRUE(F.PSelecao->Enabled());
      EXPECT_FALSE(F.PGradeProduto->Enabled());
      Driver::Clica(*F.BtnPesquisa);
      Grades = Grade(F);
      if (PorEsc) {
        Driver::Pressiona(Teclas::VK_ESCAPE);
        Driver::Pressiona(Teclas::VK_ESCAPE);
      } else {
        Driver::Clica(*F.BtnCancela);
        Driver::Clica(*F.BtnSair);
      }
    });
    EXPECT_FALSE(AbreSelQtdesGradeProdutos(nullptr, Selecao, -1, 0, false, "E", 0, 0, nullptr, false, false, 21));
    EXPECT_EQ(Grades, "P01= P02=2 P03=");
    EXPECT_EQ(Linhas(), "P02=2");
  }
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
    Driver::Clica(*F.BtnPesquisa);
    EXPECT_FALSE(F.cdsSelQtdeGradeProduto.Active());
    Driver::Clica(*F.BtnSair);
  });
  EXPECT_FALSE(AbreSelQtdesGradeProdutos(nullptr, Selecao, -1, 0, false, "E", 0, 0, nullptr, false, false, 0));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Campo de preenchimento Obrigatório."});
}

// Given a product, its grid opens at once without the price column; the
// price is the table's, or the cost when asked.
TEST_F(SelQtdesGradeProdutos, ProdutoDadoEPrecos) {
  const struct {
    int Produto, Tabela;
    bool Custo;
    bool ColunaPreco;
    double Preco;
  } Casos[] = {
      {21, 1, false, false, 12.5}, {0, 1, false, true, 12.5}, {21, 1, true, false, 1.25}, {21, 0, false, false, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Produto) + " " + std::to_string(C.Tabela) + (C.Custo ? " custo" : ""));
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
      EXPECT_EQ(F.DBGSelQtdeGradeProduto->Columns().back()->Visible, C.ColunaPreco);
      if (C.Produto == 0) Pesquisa(F, "P");
      EXPECT_EQ(Grade(F), "P01= P02= P03=");
      EXPECT_DOUBLE_EQ(F.cdsSelQtdeGradeProduto.FieldByName("PRECOVENDA").AsFloat(), C.Preco);
      Driver::Clica(*F.BtnSair);
    });
    AbreSelQtdesGradeProdutos(nullptr, Selecao, -1, C.Tabela, false, "S", 0, 0, nullptr, false, C.Custo, C.Produto);
  }
}

// The price is asked with the quantity unless a table is given without
// leave, the operation is -1, or, for an exit, the store does not edit the
// item's quantity.
TEST_F(SelQtdesGradeProdutos, QuandoOPrecoEPedido) {
  const struct {
    int Operacao, Tabela;
    bool PrecoComTabela;
    const char *EntradaSaida, *EditaQuantidade;
    bool Pede;
  } Casos[] = {{0, 0, false, "E", "N", true},  {-1, 0, false, "E", "S", false}, {-2, 0, false, "E", "N", true},
               {0, 1, false, "E", "S", false}, {0, 1, true, "E", "N", true},    {0, 0, false, "S", "N", false},
               {0, 0, false, "S", "S", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Operacao) + " " + std::to_string(C.Tabela) + " " + C.EntradaSaida + " " +
                 C.EditaQuantidade);
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set EDITAQUANTIDADEITEM = '") + C.EditaQuantidade + "'"});
    RecarregaConfiguracaoLoja();
    TSelQtdesGradeProdutos F(nullptr, Selecao, C.Operacao, C.Tabela, C.PrecoComTabela, C.EntradaSaida, 0, 0, nullptr, false,
                             false, 0);
    EXPECT_EQ(F.PermiteInformarPreco(), C.Pede);
  }
}

// With prices asked, both come from "Altera Quantidade e Valor"; a row
// without a price offers the last one typed; the caller's price comes back
// on the next search.
TEST_F(SelQtdesGradeProdutos, QuantidadeEValor) {
  Linha(33, "P03", 1, 9);
  std::vector<std::string> Oferecidos;
  const auto Responde = [&](const char* Quantidade, const char* Valor) {
    Janelas.QuandoAbrir([&, Quantidade, Valor](TCustomForm& Form) {
      auto& D = dynamic_cast<TAlteraQtdeValor&>(Form);
      Oferecidos.push_back(D.ENQtde->Text() + "|" + D.ENValor->Text());
      Driver::Digita(Quantidade);
      Driver::Clica(*D.ENValor);
      Driver::Digita(Valor);
      Driver::Clica(*D.BtnConfirma);
    });
    Driver::Pressiona(Teclas::VK_RETURN);
  };
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
    Pesquisa(F, "P");
    Responde("2", "7,5");
    Responde("4", "0");
    Driver::Clica(*F.BtnConfirma);
  });
  EXPECT_TRUE(AbreSelQtdesGradeProdutos(nullptr, Selecao, -2, 0, false, "E", 0, 0, nullptr, false, false, 0));
  ASSERT_EQ(Oferecidos.size(), 2u);
  EXPECT_NE(Oferecidos[1].find("7,50"), std::string::npos) << Oferecidos[1];
  EXPECT_EQ(Linhas(), "P03=1 P01=2 P02=4");
  ASSERT_TRUE(Vai(Selecao, "CalcCodigoProduto", "P01"));
  EXPECT_DOUBLE_EQ(Selecao.FieldByName("CalcPrecoUnitario").AsFloat(), 7.5);
  ASSERT_TRUE(Vai(Selecao, "CalcCodigoProduto", "P02"));
  EXPECT_DOUBLE_EQ(Selecao.FieldByName("CalcPrecoUnitario").AsFloat(), 0);

  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
    EXPECT_TRUE(Vai(F.cdsSelQtdeGradeProduto, "CODIGOPRODUTO", "P03"));
    EXPECT_DOUBLE_EQ(F.cdsSelQtdeGradeProduto.FieldByName("PRECOVENDA").AsFloat(), 9);
    Driver::Clica(*F.BtnSair);
  });
  AbreSelQtdesGradeProdutos(nullptr, Selecao, -2, 0, false, "E", 0, 0, nullptr, false, false, 21);
}

// Confirmed, both values are replaced; cancelled, neither; each edit has its decimals.
TEST_F(SelQtdesGradeProdutos, AlteraQuantidadeEValor) {
  for (const bool Confirma : {true, false}) {
    SCOPED_TRACE(Confirma);
    long double Quantidade = 1, Valor = 2;
    std::string Textos;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& D = dynamic_cast<TAlteraQtdeValor&>(Form);
      EXPECT_EQ(D.Caption(), "Altera Quantidade e Valor");
      Driver::Digita("3,5");
      Driver::Clica(*D.ENValor);
      Driver::Digita("4,25");
      Driver::Pressiona(Teclas::VK_TAB);
      Textos = D.ENQtde->Text() + "|" + D.ENValor->Text();
      Driver::Clica(Confirma ? *D.BtnConfirma : *D.BtnCancela);
    });
    AbreAlteraQtdeValor(nullptr, Quantidade, Valor, 3, 1);
    EXPECT_NE(Textos.find("3,5|"), std::string::npos) << Textos;
    EXPECT_NE(Textos.find("4,250"), std::string::npos) << Textos;
    EXPECT_DOUBLE_EQ(static_cast<double>(Quantidade), Confirma ? 3.5 : 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(Valor), Confirma ? 4.25 : 2);
  }
}

}  // namespace

namespace {

// Asked for, each quantity launched opens the real delivery schedule on the
// caller's schedule filtered to the variant, issued on the base date; the
// lines it writes stay the variant's; "C&ancela" takes them back with the
// launches.
TEST_F(SelQtdesGradeProdutos, PrazosDeCadaLancamento) {
  TKvClientDataSet Prazos;
  Prazos.FieldDefs = {{.Name = "CalcFk_GradeProduto", .DataType = TFieldType::ftInteger},
                      {.Name = "CodigoEntrega", .DataType = TFieldType::ftInteger},
                      {.Name = "QuantidadePrevista", .DataType = TFieldType::ftFloat},
                      {.Name = "DataPrevista", .DataType = TFieldType::ftDate}};
  Prazos.CreateDataSet();
  const auto Linhas = [&Prazos] {
    std::string R;
    for (Prazos.First(); !Prazos.Eof(); Prazos.Next())
      R += (R.empty() ? "" : " | ") + Prazos.FieldByName("CalcFk_GradeProduto").AsString() + " " +
           Prazos.FieldByName("CodigoEntrega").AsString() + " " + Prazos.FieldByName("DataPrevista").AsString() + " " +
           Prazos.FieldByName("QuantidadePrevista").AsString();
    return R;
  };
  for (const bool Cancela : {false, true}) {
    SCOPED_TRACE(Cancela);
    std::vector<std::string> Abertos;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
      Pesquisa(F, "P");
      Driver::Pressiona(Teclas::VK_DOWN);
      Janelas.QuandoAbrir([](TCustomForm& Valor) {
        Driver::Digita("4");
        Driver::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
      });
      Janelas.QuandoAbrir([&](TCustomForm& Dialogo) {
        auto& P = dynamic_cast<TManPrazosEntrega&>(Dialogo);
        Abertos.push_back(Utf8::Apara(Driver::Procura<TCustomEdit>(P, "EDData1")->Text()) + " " +
                          Utf8::Apara(Driver::Procura<TCustomEdit>(P, "ENQuantidade1")->Text()));
        auto* Quantidade = Driver::Procura<TCustomEdit>(P, "ENQuantidade1");
        Driver::Clica(*Quantidade);
        Quantidade->SelectAll();
        Driver::Digita("1");
        Driver::Pressiona(Teclas::VK_TAB);
        Driver::Clica(*P.BtnConfirma);
      });
      Driver::Pressiona(Teclas::VK_RETURN);
      Driver::Clica(Cancela ? *F.BtnCancela : *F.BtnConfirma);
      if (Cancela) Driver::Clica(*F.BtnSair);
    });
    AbreSelQtdesGradeProdutos(nullptr, Selecao, -1, 0, false, "E", 0, EncodeDate(2025, 3, 3), &Prazos, true, false, 0);
    EXPECT_EQ(Abertos, std::vector<std::string>{"03/03/2025 4,00"});
    EXPECT_EQ(Linhas(), Cancela ? "" : "32 1 03/03/2025 1 | 32 2 03/03/2025 3");
    while (!Prazos.IsEmpty()) Prazos.Delete();
    while (!Selecao.IsEmpty()) Selecao.Delete();
  }
}

}  // namespace
