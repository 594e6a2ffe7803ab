// The rentals' shipment and return dialog, headless over a test server and
// driven by keys and clicks: the balances and the quantity proposed by kind,
// the item struck through and refused, the quantity over its balance, the
// search's and the customer's refusals.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/GeraNFRemRetLocacao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverLocacao = TDriverSemJanela;

class GeraNFRemRetLocacao : public ::testing::Test {
protected:
  // Rental 10 (code 7) of customer 10: item 100 rented 10 (value 5), shipped
  // 6 on invoice 1, brought back 2 on the company's invoice 2 and 1 on the
  // customer's incoming invoice 3; item 101 rented 4 and shipped in full.
  // Rental 11 (code 8) of the blocked customer 12.
  void SetUp() override {
    Sessao.Executa(
        {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA, CASASDECIMAISVALORES) values (1, 1, 2, 2)",
         "insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inadimplente')",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'LOCATARIO', 'S', 1)",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_TIPOBLOQUEIO)"
         " values (12, 12, 'BLOQUEADO', 'S', 1, 2)",
         "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'AND', 'ANDAIME')",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'AND')",
         "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (10, 1, 10, 7)",
         "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (11, 1, 12, 8)",
         "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VLRUNITREMESSARETORNO)"
         " values (100, 10, 1, 'ANDAIME', 10, 5)",
         "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VLRUNITREMESSARETORNO)"
         " values (101, 10, 1, 'ESCORA', 4, 3)",
         "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VLRUNITREMESSARETORNO)"
         " values (110, 11, 1, 'ANDAIME', 2, 5)",
         "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (1, 1, 1)",
         "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (2, 1, 2)",
         "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (1001, 1, 6)",
         "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (1004, 1, 4)",
         "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (1002, 2, 2)",
         "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS) values (3, 1)",
         "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, QUANTIDADEITEM) values (1003, 3, 1)",
         "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA) values (1, 100, 1001)",
         "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOPROPRIA) values (2, 100, 1002)",
         "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOCLIENTE) values (3, 100, 1003)",
         "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA) values (4, 101, 1004)"});
    RecarregaConfiguracaoLoja();
  }
  void TearDown() override { DefineAberturaRotinasValores(AbreRotinaPorNomeValores); }

  // The dialog of the kind for the rental, Acao run while it is shown;
  // whether it was confirmed.
  bool Abre(const std::string& Tipo, int Locacao, const std::function<void(TGeraNFRemRetLocacao&)>& Acao) {
    const auto Tela = CriaGeraNFRemRetLocacao(nullptr, Tipo, Locacao);
    EXPECT_NE(Tela, nullptr);
    if (!Tela) return false;
    // The rental given is searched as the dialog is shown.
    if (Locacao != 0) Aguarda();
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TGeraNFRemRetLocacao&>(F)); });
    Tela->ShowModal();
    return Tela->Confirmado();
  }
  // The wait window of the search runs it.
  void Aguarda() {
    Janelas.QuandoAbrir([](TCustomForm& Aguarde) { DriverLocacao::Procura<TTimer>(Aguarde, "Timer")->Dispara(); });
  }
  // Each item of the current rental: mark, returned, the two balances and the quantity proposed.
  static std::string Itens(TGeraNFRemRetLocacao& F) {
    std::string Texto;
    TKvClientDataSet& I = F.cdsItensLocacao;
    const int Linha = I.RecNo();
    for (I.First(); !I.Eof(); I.Next())
      Texto += (Texto.empty() ? "" : "; ") + I.FieldByName("DESCRICAO").AsString() + " " +
               I.FieldByName("CalcMarcado").AsString() + " " + I.FieldByName("CalcQtdTotalRetorno").DisplayText() +
               " " + I.FieldByName("CalcSaldoRem").DisplayText() + " " + I.FieldByName("CalcSaldoRet").DisplayText() +
               " " + I.FieldByName("CalcQtdeNotaFiscal").DisplayText();
    I.SetRecNo(Linha);
    return Texto;
  }
  static void VaiParaItem(TGeraNFRemRetLocacao& F, int Linha) {
    DriverLocacao::Clica(*F.DBGItensLocacao);
    DriverLocacao::Pressiona(Teclas::VK_HOME);
    for (int I = 1; I < Linha; ++I) DriverLocacao::Pressiona(Teclas::VK_DOWN);
  }
  static void Escolhe(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverLocacao::Clica(*Combo.Edit());
    DriverLocacao::Digita(Codigo);
    DriverLocacao::Pressiona(Teclas::VK_TAB);
  }
  std::string UltimoTexto() const {
    const std::vector<std::string> T = Roteiro.Textos();
    return T.empty() ? "" : T.back();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The rental given is searched and marked at once, with all its items: the
// first proposes its balance of the kind, the one shipped in full nothing
// for a shipment (struck through, refused at confirming) and its balance
// for a return; the balance column of the kind has a red title.
TEST_F(GeraNFRemRetLocacao, SaldosEPropostaPorTipo) {
  const struct {
    const char *Tipo, *Caption, *Vermelha, *Itens;
    bool Riscado;
  } Casos[] = {{"REMESSA", "Gerar Nota de Remessa da Locação", "CalcSaldoRem",
                "ANDAIME X 3,00 4,00 3,00 4,00; ESCORA X 0,00 0,00 4,00 0,00", true},
               {"RETORNO", "Gerar Nota de Retorno da Locação", "CalcSaldoRet",
                "ANDAIME X 3,00 4,00 3,00 3,00; ESCORA X 0,00 0,00 4,00 4,00", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    const bool Confirmado = Abre(C.Tipo, 10, [&](TGeraNFRemRetLocacao& F) {
      EXPECT_EQ(F.Caption(), C.Caption);
      for (const auto& Coluna : F.DBGItensLocacao->Columns())
        EXPECT_EQ(Coluna->CorTitulo == clRed, Coluna->FieldName == C.Vermelha) << Coluna->FieldName;
      ASSERT_TRUE(F.cdsLocacao.Active());
      EXPECT_EQ(F.cdsLocacao.RecordCount(), 1);
      EXPECT_TRUE(F.LocacaoMarcada());
      EXPECT_EQ(Itens(F), C.Itens);
      VaiParaItem(F, 2);
      EXPECT_EQ(F.ItemIncompleto(), C.Riscado);
      DriverLocacao::Clica(*F.BtnConfirma);
      if (C.Riscado) {
        EXPECT_EQ(UltimoTexto(), "Há itens marcados sem Quantidade ou Valor do Produto para a Nota Fiscal");
        DriverLocacao::Clica(*F.BtnSair);
      }
    });
    EXPECT_EQ(Confirmado, !C.Riscado);
  }
}

// With two quantity decimals, 5 typed over a balance of 4 asks before it is
// taken: "Não" keeps 4, "Sim" takes 5; 3 is taken without a question.
TEST_F(GeraNFRemRetLocacao, QuantidadeAcimaDoSaldo) {
  const struct {
    const char *Digitado, *Resposta, *Fica;
    bool Pergunta;
  } Casos[] = {{"5", "Não", "4,00", true}, {"5", "Sim", "5,00", true}, {"3", "", "3,00", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Digitado) + C.Resposta);
    DefineAberturaRotinasValores([&](const std::string& Rotina, TComponent*, std::vector<TValorRotina>& V) {
      EXPECT_EQ(Rotina, "AbreAlteraValor");
      EXPECT_EQ(std::get<std::string>(V.at(3)), "4.00");
      V.at(3) = std::string(C.Digitado);
      return 1;
    });
    if (C.Pergunta) Roteiro.Responde(C.Resposta);
    const size_t Antes = Roteiro.Textos().size();
    Abre("REMESSA", 10, [&](TGeraNFRemRetLocacao& F) {
      VaiParaItem(F, 1);
      DriverLocacao::Pressiona(Teclas::VK_RETURN);
      EXPECT_EQ(F.cdsItensLocacao.FieldByName("CalcQtdeNotaFiscal").DisplayText(), C.Fica);
      DriverLocacao::Clica(*F.BtnSair);
    });
    ASSERT_EQ(Roteiro.Textos().size(), Antes + (C.Pergunta ? 1 : 0));
    if (C.Pergunta) {
      EXPECT_EQ(UltimoTexto(), "Valor:5.00 Superior ao Saldo:4.00\rConfirma?");
    }
  }
}

// Balances are decimal: of 0,3 rented and 0,1 shipped, 0,2 is left; the
// proposal lowered to 0,1 and then 0,2 typed takes it without a question,
// 0,21 asks.
TEST_F(GeraNFRemRetLocacao, SaldoDecimalSemPergunta) {
  Sessao.Executa({"update ITENSLOCACAO set QUANTIDADE = 0.3 where PK = 100",
                  "update ITENSNOTAFISCALSAIDA set QUANTIDADEITEM = 0.1 where PK = 1001"});
  const struct {
    const char* Digitado;
    bool Pergunta;
    const char* Fica;
  } Casos[] = {{"0.2", false, "0,20"}, {"0.21", true, "0,21"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    std::vector<std::string> Mostrados;
    std::vector<std::string> Respostas{"0.1", C.Digitado};
    DefineAberturaRotinasValores([&](const std::string&, TComponent*, std::vector<TValorRotina>& V) {
      Mostrados.push_back(std::get<std::string>(V.at(3)));
      V.at(3) = Respostas.at(Mostrados.size() - 1);
      return 1;
    });
    if (C.Pergunta) Roteiro.Responde("Sim");
    const size_t Antes = Roteiro.Textos().size();
    Abre("REMESSA", 10, [&](TGeraNFRemRetLocacao& F) {
      VaiParaItem(F, 1);
      EXPECT_EQ(F.cdsItensLocacao.FieldByName("CalcSaldoRem").DisplayText(), "0,20");
      DriverLocacao::Pressiona(Teclas::VK_RETURN);
      DriverLocacao::Pressiona(Teclas::VK_RETURN);
      EXPECT_EQ(F.cdsItensLocacao.FieldByName("CalcQtdeNotaFiscal").DisplayText(), C.Fica);
      DriverLocacao::Clica(*F.BtnSair);
    });
    EXPECT_EQ(Mostrados, (std::vector<std::string>{"0.20", "0.10"}));
    ASSERT_EQ(Roteiro.Textos().size(), Antes + (C.Pergunta ? 1 : 0));
    if (C.Pergunta) {
      EXPECT_EQ(UltimoTexto(), "Valor:0.21 Superior ao Saldo:0.20\rConfirma?");
    }
  }
}

// A rental typed: its customer chosen and the search run at once, the
// rental marked; the search then locked.
TEST_F(GeraNFRemRetLocacao, LocacaoDigitadaPesquisa) {
  Abre("REMESSA", 0, [&](TGeraNFRemRetLocacao& F) {
    Aguarda();
    Escolhe(*F.DBLCBLocacao, "7");
    EXPECT_EQ(ChaveEscolhida(*F.DBLCBEntidade), 10);
    ASSERT_TRUE(F.cdsLocacao.Active());
    EXPECT_EQ(F.cdsLocacao.RecordCount(), 1);
    EXPECT_TRUE(F.LocacaoMarcada());
    EXPECT_FALSE(F.BtnPesquisa->Enabled());
    DriverLocacao::Clica(*F.BtnSair);
  });
}

// Without rental or customer the search refuses; the blocked customer is
// refused for a shipment and listed for a return; items unmarked leave
// nothing to confirm.
TEST_F(GeraNFRemRetLocacao, PesquisaClienteEConfirmacao) {
  Abre("REMESSA", 0, [&](TGeraNFRemRetLocacao& F) {
    DriverLocacao::Clica(*F.BtnPesquisa);
    EXPECT_EQ(UltimoTexto(), "Selecine uma Locação ou um Cliente");
    EXPECT_FALSE(F.cdsLocacao.Active());
    Escolhe(*F.DBLCBEntidade, "12");
    EXPECT_EQ(UltimoTexto(), "Cliente Bloqueado.");
    DriverLocacao::Clica(*F.BtnSair);
  });
  Abre("RETORNO", 0, [&](TGeraNFRemRetLocacao& F) {
    Escolhe(*F.DBLCBEntidade, "10");
    Aguarda();
    DriverLocacao::Clica(*F.BtnPesquisa);
    ASSERT_TRUE(F.cdsLocacao.Active());
    EXPECT_EQ(F.cdsLocacao.RecordCount(), 1);
    EXPECT_FALSE(F.LocacaoMarcada());
    DriverLocacao::Clica(*F.DBGLocacao);
    DriverLocacao::Pressiona(Teclas::VK_SPACE);
    EXPECT_TRUE(F.LocacaoMarcada());
    VaiParaItem(F, 1);
    DriverLocacao::Pressiona(109);  // the keypad's -
    EXPECT_EQ(Itens(F), "ANDAIME   3,00 4,00 3,00 3,00; ESCORA   0,00 0,00 4,00 4,00");
    DriverLocacao::Clica(*F.BtnConfirma);
    EXPECT_EQ(UltimoTexto(), "Não há itens selecionados");
    DriverLocacao::Clica(*F.BtnSair);
  });
}

}  // namespace
