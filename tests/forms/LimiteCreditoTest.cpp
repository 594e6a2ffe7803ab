// The credit limit query over the server and a real database: what each
// list counts, the window's values and colours, the silent answer of the
// database procedure, the order opened from the list; the customer notes
// window; the installment status procedure.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "forms/vendas/ConObsCliente.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CreditoCliente.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Customer 10 with a limit of 1.000,00 in company 1, whose billing date is 10/03/2026.
class LimiteCredito : public ::testing::Test {
public:
  // Besides the framework's call before each test, CadaListaContaOQueDeve calls this again after
  // every case, once it has deleted these rows. A row added here therefore needs its delete there
  // too, or the second insert meets its own primary key. Company 1 is not inserted here, so it
  // must already be in the session's database.
  void SetUp() override {
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, LIMITECREDITO, DATACADASTRO, FK_GRUPOEMPRESAS)"
                    " values (10, 10, 'CLIENTE', 'S', 1000, '2025-01-02', 1)",
                    "insert into EMPRESAS (PK, CODIGO, NOME) values (9, 9, 'OUTRA')",
                    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, DATAFATURAMENTO) values (1, 1, '2026-03-10')",
                    "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, TIPOTELAPEDIDOVENDA) values (1, 1, 'N')"});
    // Comes after the inserts, so that the reload finds the billing date and the order form type
    // just written.
    RecarregaConfiguracaoLoja();
  }

  // Customer 10's installment, order and cheque.
  void Parcela(int Pk, int Empresa, const char* Vencimento, const char* Valor, int Status = 0) {
    // A caller that gives no status sends 0. StatusAtualDaParcela expects such an installment to
    // be judged by its open value: 300 gives status 1 and 0 gives status 11.
    CreditoCliente::Parcela(Sessao, Pk, Empresa, 10, Vencimento, Valor, Status);
  }
  void Pedido(int Pk, int Situacao, const char* Total) { CreditoCliente::Pedido(Sessao, Pk, 10, Situacao, Total); }
  void Cheque(int Pk, const char* Valor, int Status = 0) { CreditoCliente::Cheque(Sessao, Pk, 10, Valor, Status); }

  // The window's six values and the available credit's font colour.
  static std::string Valores(TConLimiteCredito& Form) {
    // The order of this list is the order of the expected strings: limit, open, overdue, orders,
    // cheques, available. Pointers to the base class let the database edit and the plain edits
    // share one loop. Any font colour other than 255 is reported as " black", so the suffix only
    // tells red from not red.
    std::string R;
    for (const TCustomEdit* E : std::initializer_list<const TCustomEdit*>{Form.DBENLimiteCredito, Form.ENTitulosAberto,
                                                                    Form.ENTitulosAtraso, Form.ENPedidos,
                                                                    Form.ENCheques, Form.ENLimiteDisponivel})
      R += (R.empty() ? "" : " | ") + Utf8::Apara(E->Text());
    return R + (Form.ENLimiteDisponivel->Font()->Color() == TColor(255) ? " red" : " black");
  }
  // Fills a new form without showing it, so the driver records no window. PkCliente has to be set
  // before AbreConsulta, which takes the customer from it.
  std::string Janela() {
    TConLimiteCredito Form(nullptr);
    Form.PkCliente = 10;
    Form.AbreConsulta();
    return Valores(Form);
  }

  // Declared first, so the session exists before the driver and the script are built and is
  // destroyed after them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(LimiteCredito, CadaListaContaOQueDeve) {
  const struct {
    const char* Caso;
    std::function<void(LimiteCredito&)> Dados;
    const char* Esperado;
    // The answer expected from AbreConLimiteCredito when nothing is shown. It equals the sixth
    // value of Esperado, so the window's sum and the database's are held to the same result.
    double Silencioso;
  } Casos[] = {
      {"sem títulos, pedidos ou cheques", [](LimiteCredito&) {},
       "1.000,00 | 0,00 | 0,00 | 0,00 | 0,00 | 1.000,00 black", 1000},
      {"aberto, atrasado e pedido",
       [](LimiteCredito& T) {
         // Against the billing date of 10/03/2026, the due date 20/03 is open and 01/03 is
         // overdue. Both reduce the credit, as does the order: 1000 - 300 - 200 - 400 = 100.
         T.Parcela(1, 1, "2026-03-20", "300");
         T.Parcela(2, 1, "2026-03-01", "200");
         T.Pedido(1, 1, "400");
       },
       "1.000,00 | 300,00 | 200,00 | 400,00 | 0,00 | 100,00 black", 100},
      {"com um cheque",
       [](LimiteCredito& T) {
         T.Parcela(1, 1, "2026-03-20", "300");
         T.Parcela(2, 1, "2026-03-01", "200");
         T.Pedido(1, 1, "400");
         // The same data as the case before plus one cheque: 100 - 150 = -50. This is the one case
         // in the table that goes below zero, and so the one that expects red.
         T.Cheque(1, "150");
       },
       "1.000,00 | 300,00 | 200,00 | 400,00 | 150,00 | -50,00 red", -50},
      {"vencida na data de faturamento é aberta", [](LimiteCredito& T) { T.Parcela(1, 1, "2026-03-10", "300"); },
       "1.000,00 | 300,00 | 0,00 | 0,00 | 0,00 | 700,00 black", 700},
      {"protestada conta, baixada e paga não",
       [](LimiteCredito& T) {
         // Status 6 still counts with its 300, while status 11 is left out although it carries 50.
         // The third installment has no status but a value of 0, so it adds nothing: 1000 - 300 =
         // 700.
         T.Parcela(1, 1, "2026-03-20", "300", 6);
         T.Parcela(2, 1, "2026-03-20", "50", 11);
         T.Parcela(3, 1, "2026-03-20", "0");
       },
       "1.000,00 | 300,00 | 0,00 | 0,00 | 0,00 | 700,00 black", 700},
      {"outra empresa não conta", [](LimiteCredito& T) { T.Parcela(1, 9, "2026-03-20", "300"); },
       "1.000,00 | 0,00 | 0,00 | 0,00 | 0,00 | 1.000,00 black", 1000},
      {"pedido com título, cancelado ou faturado não conta",
       [](LimiteCredito& T) {
         // The order of 400 would count by its situation 1, but the title inserted next points to
         // it through FK_PEDIDOVENDA and takes it out. That title belongs to company 9 and has no
         // installment, so it adds nothing to the title lists. Situations 3 and 5 are left out and
         // 6 counts, which leaves 1000 - 10 = 990.
         T.Pedido(1, 1, "400");
         T.Sessao.Executa({"insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_PEDIDOVENDA)"
                           " values (50, 'P', 9, 1)"});
         T.Pedido(2, 3, "100");
         T.Pedido(3, 5, "100");
         T.Pedido(4, 6, "10");
       },
       "1.000,00 | 0,00 | 0,00 | 10,00 | 0,00 | 990,00 black", 990},
      {"cheque compensado não conta, devolvido conta",
       [](LimiteCredito& T) {
         // Status 16 takes the 150 out and status 5 keeps the 20 in: 1000 - 20 = 980.
         T.Cheque(1, "150", 16);
         T.Cheque(2, "20", 5);
       },
       "1.000,00 | 0,00 | 0,00 | 0,00 | 20,00 | 980,00 black", 980},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    C.Dados(*this);
    EXPECT_EQ(Janela(), C.Esperado);
    // With false as the last argument the answer must come without a window. The check of
    // Mostrados after it covers both this call and the form built by Janela.
    EXPECT_EQ(AbreConLimiteCredito(nullptr, 10, false), C.Silencioso);
    EXPECT_TRUE(Janelas.Mostrados().empty());
    // Rows that refer to others go first: histories, then cheques, installments and titles, then
    // orders, and the customer last. Of the companies only 9 is deleted, because SetUp inserts
    // that one again and not company 1.
    Sessao.Executa({"delete from HISTORICOCHEQUE", "delete from CONTROLECHEQUE", "delete from HISTORICOPARCPAGARRECEBER",
                    "delete from PARCPAGARRECEBER", "delete from TITULOPAGARRECEBER", "delete from PEDIDOVENDA",
                    "delete from CONFIGURACAOLOJA", "delete from CONFIGURACAOVENDAS", "delete from EMPRESAS where PK = 9",
                    "delete from ENTIDADES where PK = 10"});
    // The framework runs SetUp once per test and not once per case, so the loop restores the
    // starting rows itself.
    SetUp();
  }
}

// Shown, under the wait window, the answer is the window's; a customer
// without concept type still has his row, with an empty concept.
TEST_F(LimiteCredito, ExibidaRespondeOQueMostra) {
  // 1000 - 250.5 = 749.5. Both numbers are exact in binary, so the doubles can be compared with
  // EXPECT_EQ.
  Parcela(1, 1, "2026-03-20", "250.5");
  TConLimiteCredito* Mostrada = nullptr;
  std::string Conceito = "?";
  // The steps are used in the order the windows open. The first belongs to the wait window, whose
  // timer has to be fired by hand here; the second belongs to the credit window.
  Janelas.QuandoAbrir([](TCustomForm& F) { TDriverSemJanela::Procura<TTimer>(F, "Timer")->Dispara(); });
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Mostrada = dynamic_cast<TConLimiteCredito*>(&F);
    // Read while the window is still open, since the form belongs to the call under test. Conceito
    // starts as "?" so that an empty result proves the field was read. After the call Mostrada is
    // only compared with null.
    Conceito = Mostrada->cdsLimiteCredito.FieldByName("CONCEITOCLIENTE").AsString();
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
  });
  EXPECT_EQ(AbreConLimiteCredito(nullptr, 10, true), 749.5);
  // An ASSERT, because the next line indexes the list.
  ASSERT_EQ(Janelas.Mostrados().size(), 2u);
  const std::vector<std::string>& Aguarde = Janelas.Mostrados()[0].Textos;
  EXPECT_NE(std::find(Aguarde.begin(), Aguarde.end(), "Preparando consulta"), Aguarde.end());
  ASSERT_NE(Mostrada, nullptr);
  EXPECT_EQ(Conceito, "");
  EXPECT_EQ(AbreConLimiteCredito(nullptr, 10, false), 749.5);
}

// An unknown customer: every value 0,00 and the procedure's answer 0.
TEST_F(LimiteCredito, ClienteDesconhecidoDaZero) {
  TConLimiteCredito Form(nullptr);
  Form.PkCliente = 77;
  Form.AbreConsulta();
  EXPECT_EQ(Utf8::Apara(Form.ENLimiteDisponivel->Text()), "0,00");
  EXPECT_EQ(AbreConLimiteCredito(nullptr, 77, false), 0);
}

// A double click on an order opens it on the form TipoTelaPedidoVenda names.
TEST_F(LimiteCredito, DuploCliqueAbreOPedidoPelaConfiguracao) {
  // Situation 1 is one that the list counts, so this order is row 0 of the grid clicked below.
  Pedido(5, 1, "10");
  const struct {
    // R and E lead to the same reduced form, whose recorded call has one more argument than the
    // full form's. In both the first number is the order's key, 5.
    const char* Tipo;
    const char* Aberta;
  } Casos[] = {{"N", "AbreCadPedidoVenda 5 0 0"}, {"R", "AbreCadPedidoVendaReduzido 5 0 0 0"},
               {"E", "AbreCadPedidoVendaReduzido 5 0 0 0"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    Sessao.Executa({std::string("update CONFIGURACAOVENDAS set TIPOTELAPEDIDOVENDA = '") + C.Tipo + "'"});
    RecarregaConfiguracaoLoja();
    // Created anew in each pass, so Abertas holds the calls of this pass alone.
    TRotinasGravadas Rotinas;
    TConLimiteCredito Form(nullptr);
    Form.PkCliente = 10;
    Form.AbreConsulta();
    // Pages count from 0, so this is the fourth one, made active before the click on the orders
    // grid.
    Form.PCLimiteCredito->SetActivePageIndex(3);
    Form.DBGPedidos->ClicaLinha(0, true);
    EXPECT_EQ(Rotinas.Abertas, std::vector<std::string>{C.Aberta});
  }
}

// The notes window: nothing for notes of blanks and line breaks; 8191
// characters (the most the customer provider answers) shown whole; Esc
// closes it; "Cliente" and back shows the notes changed meanwhile.
class ObsCliente : public LimiteCredito {};

TEST_F(ObsCliente, SoAbreComObservacao) {
  for (const char* Notas : {"", "   ", "\r\n  \r\n"}) {
    SCOPED_TRACE(Notas);
    Sessao.Executa({std::string("update ENTIDADES set OBSERVACAO = replace(replace('") + Notas +
                    "', '\\r', ascii_char(13)), '\\n', ascii_char(10)) where PK = 10"});
    AbreConObsCliente(nullptr, 10);
    EXPECT_TRUE(Janelas.Mostrados().empty());
  }
  // The database builds its own copy with rpad and the test compares it with this one, so a cut at
  // any length shows as a difference.
  const std::string Longas(8191, 'x');
  Sessao.Executa({"update ENTIDADES set OBSERVACAO = rpad('', 8191, 'x') where PK = 10"});
  std::string Memo;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Memo = TDriverSemJanela::Procura<TDBMemo>(F, "DBMMObservacao")->Text();
    // The click puts the focus in the memo first, so that Esc is tested from inside the notes and
    // not only from the form.
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(F, "DBMMObservacao"));
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreConObsCliente(nullptr, 10);
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Janelas.Mostrados()[0].Caption, "Ibservações do Cliente");
  EXPECT_EQ(Memo, Longas);
}

TEST_F(ObsCliente, ClienteEVoltaMostraANovaObservacao) {
  Sessao.Executa({"update ENTIDADES set OBSERVACAO = 'ANTES' where PK = 10"});
  TRotinasGravadas Rotinas;
  std::string Antes, Depois;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Antes = TDriverSemJanela::Procura<TDBMemo>(F, "DBMMObservacao")->Text();
    // Changed by SQL while the window is open and before the click, in place of an edit on the
    // customer form. The memo can only show DEPOIS if returning from "Cliente" reads the notes
    // again.
    Sessao.Executa({"update ENTIDADES set OBSERVACAO = 'DEPOIS' where PK = 10"});
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(F, "BtnIrCliente"));
    Depois = TDriverSemJanela::Procura<TDBMemo>(F, "DBMMObservacao")->Text();
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(F, "BtnFechar"));
  });
  AbreConObsCliente(nullptr, 10);
  EXPECT_EQ(Antes, "ANTES");
  EXPECT_EQ(Rotinas.Abertas, std::vector<std::string>{"AbreCadClientes 10"});
  EXPECT_EQ(Depois, "DEPOIS");
}

// A second notes window up the owner chain: the message and no window.
TEST_F(ObsCliente, SegundaCopiaRecusada) {
  Sessao.Executa({"update ENTIDADES set OBSERVACAO = 'NOTAS' where PK = 10"});
  // This form is never shown; being the owner passed to the call is enough for the refusal. The
  // customer is given notes beforehand because without them no window would open anyway.
  TConObsCliente Primeira(nullptr);
  AbreConObsCliente(&Primeira, 10);
  EXPECT_TRUE(Janelas.Mostrados().empty());
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Tela já encontra-se aberta."});
}

// The installment's current status: the latest history row (on one date the highest status), else by its open value.
TEST_F(LimiteCredito, StatusAtualDaParcela) {
  // Installments 1 and 2 have no status and fall back on their open value; 3 has a single history
  // status. The inserts below give 4 and 5 a second row that must win over status 2. For 5 this
  // also shows that statuses compare as numbers, since as text "10" would sort before "2".
  Parcela(1, 1, "2026-03-20", "300");
  Parcela(2, 1, "2026-03-20", "0");
  Parcela(3, 1, "2026-03-20", "300", 4);
  Parcela(4, 1, "2026-03-20", "300", 2);
  Parcela(5, 1, "2026-03-20", "300", 2);
  Sessao.Executa({"insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
                  " values (4, 6, '2026-02-05')",
                  "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
                  " values (5, 10, '2026-02-01')"});
  const struct {
    int Parcela;
    const char* Status;
  } Status[] = {{1, "1"}, {2, "11"}, {3, "4"}, {4, "6"}, {5, "10"}};
  for (const auto& C : Status) {
    SCOPED_TRACE(C.Parcela);
    EXPECT_EQ(Sessao.Valor("select FK_STATUS from PROC_STATUSATUALPARCTITULO(" + std::to_string(C.Parcela) + ")"),
              C.Status);
  }
}
}  // namespace
