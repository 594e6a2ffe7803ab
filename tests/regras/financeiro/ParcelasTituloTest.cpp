// The installment routines over real client datasets, with the customer's
// payment days and the holidays read from a test server's database.
#include "Lib/core/ParcelasTitulo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibDiasUteis.h"
#include "platform/data/AppServer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

// The same key is written as a literal in the inserts of SetUpTestSuite and in DefineCliente; they
// have to change together.
constexpr int ChaveCliente = 20;

std::string Dia(TDateTime Data) { return FormatDateTime("dd/mm/yyyy", Data); }
// The field's value to the cent, "1234.50".
std::string Reais(const TField& Campo) { return Campo.AsBCD().ComEscala(2).ParaTexto(); }
// Goes from text straight to decimal, because amounts such as 30000000000000.03 would lose their
// cents in a double.
TDecimal Exato(const char* Texto) { return TDecimal::DeTexto(Texto); }
// Cuts dd/mm/yyyy by position, so day and month need two digits: "10/03/2024" gives year 2024,
// month 3, day 10.
TDateTime Data(const std::string& Texto) {
  return EncodeDate(std::stoi(Texto.substr(6)), std::stoi(Texto.substr(3, 2)), std::stoi(Texto.substr(0, 2)));
}

// The real server underneath, counting the reads of the customer's payment days.
class TContaLeituras : public IAppServer {
public:
  // Keeps a reference and does not own the server, which must outlive this object.
  explicit TContaLeituras(IAppServer& Real) : FReal(Real) {}
  int LeiturasClientes = 0;
  std::string AS_GetRecords(const std::string& ProviderName, int Count, bool Continuacao,
                            const std::string& CommandText, const TParams& Params) override {
    // Counts requests for this one provider, so holiday and other reads do not disturb the number.
    // The request is then passed on unchanged, and the routines work with real data.
    if (ProviderName == "Sistema.ParcelasDoCliente") ++LeiturasClientes;
    return FReal.AS_GetRecords(ProviderName, Count, Continuacao, CommandText, Params);
  }
  std::vector<TErroAplicacao> AS_ApplyUpdates(const std::string& ProviderName, const std::string& Delta,
                                              int MaxErrors) override {
    return FReal.AS_ApplyUpdates(ProviderName, Delta, MaxErrors);
  }
  TValor AS_DataRequest(const std::string& ProviderName, const TValor& Data) override {
    return FReal.AS_DataRequest(ProviderName, Data);
  }
  void AS_Execute(const std::string& ProviderName, const std::string& CommandText, TParams& Params) override {
    FReal.AS_Execute(ProviderName, CommandText, Params);
  }

private:
  IAppServer& FReal;
};

class ParcelasTitulo : public ::testing::Test {
protected:
  // The customer starts with rule 1 and all five weekday flags set. Tests that depend on these
  // settings write their own through DefineCliente, since the row is shared and keeps what the
  // previous test left.
  static void SetUpTestSuite() {
    Sessao = std::make_unique<TSessaoCliente>();
    Sessao->Executa({
        "insert into ENTIDADES (PK, CODIGO, NOME) values (20, 20, 'Cliente das parcelas')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CODIGOMUNICIPIO, CIDADE)"
        " values (200, 20, 1, 35, 3550308, 'São Paulo')",
        "insert into CLIENTES (PK, FK_ENTIDADES, FK_INICIOCOBRANCA, PAGA2A, PAGA3A, PAGA4A, PAGA5A, PAGA6A)"
        " values (20, 20, 1, 'S', 'S', 'S', 'S', 'S')",
    });
  }
  static void TearDownTestSuite() {
    // The holiday table outlives a single test and was filled through this session, so it is
    // closed before the session goes away.
    TabelaFeriados().Close();
    Sessao.reset();
  }
  // Runs after every test. A holiday left behind would shift the dates of later tests, and two of
  // them insert theirs with the same PK 1.
  void TearDown() override { Sessao->Executa({"delete from FERIADOS"}); }

  // Flags holds one letter per weekday, Monday to Friday, and must have at least five, since the
  // loop indexes 0 to 4. Empty Dias is stored as null rather than as an empty text.
  static void DefineCliente(const std::string& Flags, const std::string& Dias, int Regra) {
    std::string Sql = "update CLIENTES set FK_INICIOCOBRANCA = " + std::to_string(Regra) + ", PAGANOSDIAS = " +
                      (Dias.empty() ? std::string("null") : "'" + Dias + "'");
    const char* Campos[] = {"PAGA2A", "PAGA3A", "PAGA4A", "PAGA5A", "PAGA6A"};
    for (size_t I = 0; I < 5; ++I) Sql += std::string(", ") + Campos[I] + " = '" + Flags[I] + "'";
    Sessao->Executa({Sql + " where FK_ENTIDADES = 20"});
  }

  static std::unique_ptr<TSessaoCliente> Sessao;
};
std::unique_ptr<TSessaoCliente> ParcelasTitulo::Sessao;

// The title and its installments as the routines receive them: one posted title with key 7 and an
// empty installment dataset. Issue date and total are still null, so DefineTitulo must run before
// anything is generated from the title.
struct TDataSets {
  TClientDataSet Titulo, Parcelas;

  // With Opcionais false the bank, collection type and status fields do not exist in the
  // installments, for callers whose dataset lacks them.
  explicit TDataSets(bool Opcionais = true) {
    Titulo.FieldDefs = {{.Name = "Pk", .DataType = TFieldType::ftInteger},
                        {.Name = "DataEmissao", .DataType = TFieldType::ftDate},
                        {.Name = "ValorTotal", .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 18},
                        {.Name = "FK_Entidades", .DataType = TFieldType::ftInteger},
                        {.Name = "Documento", .DataType = TFieldType::ftString, .Size = 20},
                        {.Name = "FK_TipoPagamentoRecebimento", .DataType = TFieldType::ftInteger},
                        {.Name = "FK_ContaCorrente", .DataType = TFieldType::ftInteger},
                        {.Name = "FK_Bancos", .DataType = TFieldType::ftInteger},
                        {.Name = "FK_TipoCobranca", .DataType = TFieldType::ftInteger}};
    Titulo.CreateDataSet();
    Titulo.Append();
    Titulo.FieldByName("Pk").SetAsInteger(7);
    Titulo.FieldByName("FK_Entidades").SetAsInteger(ChaveCliente);
    Titulo.FieldByName("Documento").SetAsString("4512");
    // The current account and the collection type are left null on purpose of the later checks: a
    // null key in the title must arrive null in the installments, not as 0.
    Titulo.FieldByName("FK_TipoPagamentoRecebimento").SetAsInteger(6);
    Titulo.FieldByName("FK_Bancos").SetAsInteger(341);
    Titulo.Post();
    Parcelas.FieldDefs = {{.Name = "Pk", .DataType = TFieldType::ftInteger},
                          {.Name = "FK_TituloPagarReceber", .DataType = TFieldType::ftInteger},
                          {.Name = "NumeroDaParcela", .DataType = TFieldType::ftInteger},
                          {.Name = "DocumentoParcela", .DataType = TFieldType::ftString, .Size = 30},
                          {.Name = "DataVencimento", .DataType = TFieldType::ftDate},
                          {.Name = "DataPrevisao", .DataType = TFieldType::ftDate},
                          {.Name = "DataPrazoMulta", .DataType = TFieldType::ftDate},
                          {.Name = "DataPrazoDesconto", .DataType = TFieldType::ftDate},
                          {.Name = "ValorParcela", .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 18},
                          {.Name = "ValorTotal", .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 18},
                          {.Name = "ValorEmAbertoParcela", .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 18},
                          {.Name = "ValorAbatimento", .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 18},
                          {.Name = "FK_TipoPagamentoRecebimento", .DataType = TFieldType::ftInteger},
                          {.Name = "FK_ContaCorrente", .DataType = TFieldType::ftInteger}};
    if (Opcionais) {
      Parcelas.FieldDefs.push_back({.Name = "FK_Bancos", .DataType = TFieldType::ftInteger});
      Parcelas.FieldDefs.push_back({.Name = "FK_TipoCobranca", .DataType = TFieldType::ftInteger});
      Parcelas.FieldDefs.push_back({.Name = "StatusAtual", .DataType = TFieldType::ftString, .Size = 20});
    }
    Parcelas.CreateDataSet();
  }

  void DefineTitulo(const std::string& Emissao, const char* Valor) {
    Titulo.Edit();
    Titulo.FieldByName("DataEmissao").SetAsDateTime(Data(Emissao));
    // Set as a decimal, not as a float, to keep the cents of the 16-digit totals.
    Titulo.FieldByName("ValorTotal").SetAsBCD(Exato(Valor));
    Titulo.Post();
  }

  // "due value" per installment, in the dataset's order.
  std::vector<std::string> Lista() {
    // The walk ends past the last row, so a check of the current installment has to come before
    // this call. Valores below does the same.
    std::vector<std::string> L;
    for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next())
      L.push_back(Dia(Parcelas.FieldByName("DataVencimento").AsDateTime()) + " " +
                  Reais(Parcelas.FieldByName("ValorParcela")));
    return L;
  }
  std::vector<std::string> Valores() {
    std::vector<std::string> L;
    for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next())
      L.push_back(Reais(Parcelas.FieldByName("ValorParcela")));
    return L;
  }
  // The default key 7 is that of the title built in the constructor. The new row stays current
  // after Post, so tests that need another row move there themselves. ValorTotal and
  // ValorEmAbertoParcela are left null for the routines to fill.
  void Parcela(int Numero, const std::string& Documento, double Valor, const std::string& Vencimento = "10/01/2024",
               int ChaveTitulo = 7) {
    Parcelas.Append();
    Parcelas.FieldByName("FK_TituloPagarReceber").SetAsInteger(ChaveTitulo);
    Parcelas.FieldByName("NumeroDaParcela").SetAsInteger(Numero);
    Parcelas.FieldByName("DocumentoParcela").SetAsString(Documento);
    Parcelas.FieldByName("ValorParcela").SetAsFloat(Valor);
    Parcelas.FieldByName("ValorAbatimento").SetAsFloat(0);
    Parcelas.FieldByName("DataVencimento").SetAsDateTime(Data(Vencimento));
    Parcelas.Post();
  }
};

// Rules 0 and 1 keep the date. Rule 2 goes to the next Monday, a whole week on when the date is
// already a Monday. Rule 3 goes to the next 1st, 11th or 21st, rule 4 to the next 1st or 16th, and
// rule 5 to the 1st of the next month, across the year's end too.
TEST_F(ParcelasTitulo, InicioDaCobranca) {
  const struct {
    int Regra;
    const char *Data, *Inicio;
  } Casos[] = {
      {0, "10/03/2024", "10/03/2024"}, {1, "10/03/2024", "10/03/2024"}, {2, "10/03/2024", "11/03/2024"},
      {2, "11/03/2024", "18/03/2024"}, {3, "10/03/2024", "11/03/2024"}, {3, "20/03/2024", "21/03/2024"},
      {3, "21/03/2024", "01/04/2024"}, {3, "31/01/2024", "01/02/2024"}, {4, "15/03/2024", "16/03/2024"},
      {4, "16/03/2024", "01/04/2024"}, {5, "15/12/2023", "01/01/2024"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Regra) + " " + C.Data);
    EXPECT_EQ(Dia(CalculaInicioCobranca(C.Regra, Data(C.Data))), C.Inicio);
  }
}

TEST_F(ParcelasTitulo, VencimentoPelosDiasDePagamento) {
  // Equal flags, all "S" or all "N", set no restriction. With Friday alone, Monday 11/03 moves to
  // 15/03, and to the Friday after, 22/03, when the 15th is a holiday. With days of the month,
  // 26/03 is past the 25th and goes to 10/04, while a date already on a listed day stays.
  const struct {
    const char *Flags, *Dias;
    bool FeriadoFederal;  // 15/03
    const char *Data, *Vencimento;
  } Casos[] = {
      {"SSSSS", "", false, "10/03/2024", "10/03/2024"},  // a Sunday, unchanged
      {"NNNNN", "", false, "10/03/2024", "10/03/2024"},
      {"NNNNS", "", false, "11/03/2024", "15/03/2024"},
      {"NNNNS", "", true, "11/03/2024", "22/03/2024"},
      {"SNSNN", "", false, "12/03/2024", "13/03/2024"},
      {"SNNNN", "", false, "20/04/2024", "22/04/2024"},
      {"NNNNN", "10;25;", false, "26/03/2024", "10/04/2024"},
      {"SSSSS", "05;20;", false, "05/03/2024", "05/03/2024"},
      {"NNNNN", "5;32;", false, "05/03/2024", "05/03/2024"},  // no valid day: the date it started from
      {"SNNNX", "", false, "05/03/2024", "11/03/2024"},
      {"NNNNX", "", false, "05/03/2024", "05/03/2024"},  // flags not all equal, none "S"
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Flags) + " " + C.Dias + " " + C.Data);
    // Every row puts the holiday in or clears it, so the row after the holiday case starts without
    // it. Two holiday rows in succession would insert the same PK twice.
    Sessao->Executa({C.FeriadoFederal ? "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO)"
                                        " values (1, '15/03', 'S', 'F')"
                                      : "delete from FERIADOS"});
    const std::string F = C.Flags;
    // The date sits between the third and the fourth weekday flag in this signature. The flags are
    // all strings, so a wrong order among them would still compile.
    EXPECT_EQ(Dia(AjustaVencimentoDiasPagamento(F.substr(0, 1), F.substr(1, 1), F.substr(2, 1), Data(C.Data),
                                                F.substr(3, 1), F.substr(4, 1), C.Dias, ChaveCliente)),
              C.Vencimento);
  }
}

// A plan lists "days-percentage;" per installment, counted from the issue date: 10/01 plus 30, 60
// and 90 days gives 09/02, 10/03 and 09/04. Without a plan the first falls on the issue date and
// the others follow every 30 days. The customer has no payment-day restriction here, so no due
// date moves.
TEST_F(ParcelasTitulo, ParcelasGeradas) {
  DefineCliente("SSSSS", "", 1);
  const struct {
    const char* Valor;
    int N;
    const char* Plano;
    const char *Flag1, *Flag2;
    // An extra goes whole onto the first installment and is taken out of the total before the
    // split: (1100 - 100) / 3 = 333.33, and the first becomes 433.33. With a plan, (550 - 30 - 20)
    // x 50 % = 250, and the first becomes 300.
    const char *Extra1, *Extra2;
    const char* Emissao;
    // The last installment takes the rest whatever its percentage says, so the values add up to
    // the total. A plan shorter than the count ("30-50;" for three) gives the missing ones the
    // issue date and 0, and the last the remaining 50. A single installment with 40 % still gets
    // the full 100.
    std::vector<std::string> Parcelas;
  } Casos[] = {
      {"100", 3, "", "N", "N", "0", "0", "15/01/2024", {"15/01/2024 33.33", "14/02/2024 33.33", "15/03/2024 33.34"}},
      {"1000", 3, "30-40;60-30;90-30;", "N", "N", "0", "0", "10/01/2024",
       {"09/02/2024 400.00", "10/03/2024 300.00", "09/04/2024 300.00"}},
      {"1000", 3, "30-33,33;60-33,33;90-33,34;", "N", "N", "0", "0", "10/01/2024",
       {"09/02/2024 333.30", "10/03/2024 333.30", "09/04/2024 333.40"}},
      {"1100", 3, "", "N", "S", "0", "100", "15/01/2024", {"15/01/2024 433.33", "14/02/2024 333.33", "15/03/2024 333.34"}},
      {"550", 2, "30-50;60-50;", "S", "S", "30", "20", "10/01/2024", {"09/02/2024 300.00", "10/03/2024 250.00"}},
      {"100", 3, "30-50;", "N", "N", "0", "0", "10/01/2024", {"09/02/2024 50.00", "10/01/2024 0.00", "10/01/2024 50.00"}},
      {"100", 0, "", "N", "N", "0", "0", "10/01/2024", {}},
      {"100", 1, "30-40;", "S", "N", "10", "0", "10/01/2024", {"09/02/2024 100.00"}},
      // 0.05 / 2 = 0.025, up to 0.03; the last takes 0.02.
      {"0.05", 2, "", "N", "N", "0", "0", "15/01/2024", {"15/01/2024 0.03", "14/02/2024 0.02"}},
      // 25 % of 0.10 = 0.025, up to 0.03; the last 0.07.
      {"0.10", 2, "30-25;60-75;", "N", "N", "0", "0", "10/01/2024", {"09/02/2024 0.03", "10/03/2024 0.07"}},
      // 33.333333 % of 100 = 33.333333, to 33.33 twice; the last 33.34.
      {"100", 3, "30-33,333333;60-33,333333;90-33,333334;", "N", "N", "0", "0", "10/01/2024",
       {"09/02/2024 33.33", "10/03/2024 33.33", "09/04/2024 33.34"}},
      // 33,33333349999999999 % is 33.333333 at the plan's six places (its seventh decimal a 4):
      // 333 333.33 of 1 000 000.00, the last the rest; read as a double it was 33.3333335, so 33.333334.
      {"1000000", 2, "30-33,33333349999999999;60-66,66666650000000001;", "N", "N", "0", "0", "10/01/2024",
       {"09/02/2024 333333.33", "10/03/2024 666666.67"}},
      // An ST of 10 000 000 000 000.00 on installment 1 of 30 000 000 000 000.03 in three:
      // 20 000 000 000 000.03 / 3 = 6 666 666 666 666.676..., to 6 666 666 666 666.68; the
      // first 16 666 666 666 666.68 and the last the rest, 6 666 666 666 666.67.
      {"30000000000000.03", 3, "", "S", "N", "10000000000000.00", "0", "15/01/2024",
       {"15/01/2024 16666666666666.68", "14/02/2024 6666666666666.68", "15/03/2024 6666666666666.67"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Valor) + " " + std::to_string(C.N) + " " + C.Plano);
    TDataSets D;
    D.DefineTitulo(C.Emissao, C.Valor);
    // Two older installments are there to be replaced. In the case of 0 installments the expected
    // empty list shows that they are deleted even when nothing new is created.
    D.Parcela(1, "4512-1/2", 60);
    D.Parcela(2, "4512-2/2", 40);
    // The first argument is the last installment to keep; 0 regenerates all of them.
    GeraParcelasTitulo(0, C.N, D.Titulo, D.Parcelas, C.Plano, C.Flag1, Exato(C.Extra1), C.Flag2, Exato(C.Extra2));
    EXPECT_EQ(D.Lista(), C.Parcelas);
    EXPECT_FALSE(D.Parcelas.ControlsDisabled());
  }
}

TEST_F(ParcelasTitulo, CamposDaParcelaGerada) {
  DefineCliente("SSSSS", "", 1);
  // The second pass runs without the optional fields: the routine must skip the ones that do not
  // exist instead of failing on them.
  for (bool Opcionais : {true, false}) {
    SCOPED_TRACE(Opcionais);
    TDataSets D(Opcionais);
    D.DefineTitulo("10/01/2024", "1000");
    GeraParcelasTitulo(0, 3, D.Titulo, D.Parcelas, "30-40;60-30;90-30;", "N", TDecimal(), "N", TDecimal());
    // Checked before the loop below, which moves the cursor.
    EXPECT_EQ(D.Parcelas.FieldByName("NumeroDaParcela").AsInteger(), 1);  // positioned on installment 1
    int K = 0;
    for (D.Parcelas.First(); !D.Parcelas.Eof(); D.Parcelas.Next()) {
      ++K;
      SCOPED_TRACE(K);
      const TClientDataSet& P = D.Parcelas;
      EXPECT_EQ(P.FieldByName("DocumentoParcela").AsString(), "4512-" + std::to_string(K) + "/3");
      EXPECT_EQ(P.FieldByName("FK_TituloPagarReceber").AsInteger(), 7);
      // Total and open value equal the installment's value here because there is no rebate.
      EXPECT_EQ(P.FieldByName("ValorTotal").AsFloat(), P.FieldByName("ValorParcela").AsFloat());
      EXPECT_EQ(P.FieldByName("ValorEmAbertoParcela").AsFloat(), P.FieldByName("ValorParcela").AsFloat());
      EXPECT_EQ(P.FieldByName("FK_TipoPagamentoRecebimento").AsInteger(), 6);
      EXPECT_TRUE(P.FieldByName("FK_ContaCorrente").IsNull());
      EXPECT_TRUE(P.FieldByName("DataPrazoDesconto").IsNull());
      // In generated installments the fine counts from the expected payment date, not from the due
      // date; the two differ when the due date is not a working day. The discount limit stays
      // null.
      EXPECT_EQ(P.FieldByName("DataPrazoMulta").AsDateTime(), P.FieldByName("DataPrevisao").AsDateTime());
      if (Opcionais) {
        EXPECT_EQ(P.FieldByName("StatusAtual").AsString(), "Em Aberto");
        EXPECT_EQ(P.FieldByName("FK_Bancos").AsInteger(), 341);
        EXPECT_TRUE(P.FieldByName("FK_TipoCobranca").IsNull());
      }
    }
    D.Parcelas.First();
    D.Parcelas.Next();  // 10/03/2024 is a Sunday
    // The due date stays on the Sunday; just the expected date moves on to the next working day.
    EXPECT_EQ(Dia(D.Parcelas.FieldByName("DataPrevisao").AsDateTime()), "11/03/2024");
  }
}

// The payment-day row is needed for every installment, and twelve of them must not cost twelve
// requests to the server.
TEST_F(ParcelasTitulo, LinhaDeDiasPagamentoLidaUmaVezPorChamada) {
  DefineCliente("NNNNS", "", 1);
  TContaLeituras Conta(*KvAmbiente().RemoteServer);
  // The real server is kept to be put back at the end: the counter is a local object, and the
  // environment shared with the other tests must not point to it after this test.
  IAppServer* const Real = KvAmbiente().RemoteServer;
  KvAmbiente().RemoteServer = &Conta;
  TDataSets D;
  D.DefineTitulo("10/01/2024", "1200");
  GeraParcelasTitulo(0, 12, D.Titulo, D.Parcelas, "", "N", TDecimal(), "N", TDecimal());
  // A non-fatal check, so a wrong count still lets the test reach the line that restores the
  // server.
  EXPECT_EQ(Conta.LeiturasClientes, 1);
  DeslocaVencimentosDataEmissao(D.Parcelas, ChaveCliente, Data("10/01/2024"), Data("15/01/2024"));
  // The second routine reads the row again. The reading is shared within a call and not between
  // calls, so a change to the customer is seen by the next one.
  EXPECT_EQ(Conta.LeiturasClientes, 2);
  KvAmbiente().RemoteServer = Real;
  // Confirms that the single reading was really applied to all twelve. DayOfWeek counts from
  // Sunday as 1, so Friday is 6.
  for (D.Parcelas.First(); !D.Parcelas.Eof(); D.Parcelas.Next())
    EXPECT_EQ(DayOfWeek(D.Parcelas.FieldByName("DataVencimento").AsDateTime()), 6);  // Fridays
}

TEST_F(ParcelasTitulo, ParcelasAcimaDaInicialRegeradas) {
  DefineCliente("SSSSS", "", 1);
  TDataSets D;
  D.DefineTitulo("10/01/2024", "300");
  D.Parcela(1, "4512-1/3", 150);
  D.Parcela(2, "4512-2/3", 100);
  D.Parcela(3, "4512-3/3", 50);
  // Installment 1 is kept with its 150, and what is left of the title is split among the other
  // two: (300 - 150) / 2 = 75.
  GeraParcelasTitulo(1, 3, D.Titulo, D.Parcelas, "", "N", TDecimal(), "N", TDecimal());
  EXPECT_EQ(D.Valores(), (std::vector<std::string>{"150.00", "75.00", "75.00"}));
  // The old installments 2 and 3 are replaced, not joined by the new ones.
  EXPECT_EQ(D.Parcelas.RecordCount(), 3);
}

TEST_F(ParcelasTitulo, ValoresRecalculados) {
  // With a previous total, each value is scaled by new / previous: 400 x 950 / 1000 = 380, and the
  // extra plays no part. With a previous total of 0 there is no proportion to follow, so the split
  // is equal and the extra goes on the first: (1100 - 100) / 3 + 100 = 433.33. The last
  // installment takes the rest.
  const struct {
    const char* Caso;
    std::vector<double> Antes;
    const char* Flag;
    const char *Extra, *Anterior, *Novo;
    std::vector<std::string> Depois;
  } Casos[] = {
      {"proportional", {100, 100, 100}, "N", "0", "300", "330", {"110.00", "110.00", "110.00"}},
      {"equal", {0, 0, 0}, "N", "0", "0", "100", {"33.33", "33.33", "33.34"}},
      {"proportional with extras", {400, 300, 300}, "S", "100", "1000", "950", {"380.00", "285.00", "285.00"}},
      {"equal with extras", {0, 0, 0}, "S", "100", "0", "1100", {"433.33", "333.33", "333.34"}},
      // 0.15 x 0.10 / 1.00 = 0.015, up to 0.02; 0.15 x 0.20 = 0.03; the last 0.15 - 0.05.
      {"proportional half cent", {0.10, 0.20, 0.70}, "N", "0", "1.00", "0.15", {"0.02", "0.03", "0.10"}},
      // 10 000 000 000 000.00 x 30 000 000 000 000.03 / 30 000 000 000 000.00 = 10 000 000 000 000.01 each;
      // 19 digits no binary real holds to the cent.
      {"proportional trillions",
       {1e13, 1e13, 1e13},
       "N",
       "0",
       "30000000000000.00",
       "30000000000000.03",
       {"10000000000000.01", "10000000000000.01", "10000000000000.01"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TDataSets D;
    for (size_t I = 0; I < C.Antes.size(); ++I)
      D.Parcela(static_cast<int>(I) + 1, "4512-" + std::to_string(I + 1) + "/3", C.Antes[I]);
    // Moves to the second installment, neither first nor last, so that a cursor left at either end
    // by the routine is noticed.
    D.Parcelas.First();
    D.Parcelas.Next();
    // The first flag and its extra are switched off in all cases; the table's Flag and Extra feed
    // the second pair. The previous total comes before the new one.
    RecalculaValoresParcelas(D.Parcelas, 3, "N", TDecimal::DeTexto(C.Anterior), TDecimal::DeTexto(C.Novo), TDecimal(),
                             C.Flag, TDecimal::DeTexto(C.Extra));
    // Has to come before Valores, which moves the cursor.
    EXPECT_EQ(D.Parcelas.FieldByName("NumeroDaParcela").AsInteger(), 2);  // back on the current row
    EXPECT_EQ(D.Valores(), C.Depois);
  }
}

TEST_F(ParcelasTitulo, AbatimentoForaDoValorTotal) {
  TDataSets D;
  D.Parcela(1, "4512-1/2", 100);
  D.Parcela(2, "4512-2/2", 100);
  // Parcela left the second row current, and the rebate belongs on the first.
  D.Parcelas.First();
  D.Parcelas.Edit();
  D.Parcelas.FieldByName("ValorAbatimento").SetAsFloat(15);
  D.Parcelas.Post();
  // 100 x 300 / 200 = 150. The rebate of 15 lowers ValorTotal to 135, while the installment's
  // value and the open value both stay at 150.
  RecalculaValoresParcelas(D.Parcelas, 2, "N", TDecimal(200, 0), TDecimal(300, 0), TDecimal(), "N", TDecimal());
  D.Parcelas.First();
  EXPECT_EQ(D.Parcelas.FieldByName("ValorParcela").AsFloat(), 150);
  EXPECT_EQ(D.Parcelas.FieldByName("ValorTotal").AsFloat(), 135);
  EXPECT_EQ(D.Parcelas.FieldByName("ValorEmAbertoParcela").AsFloat(), 150);
}

TEST_F(ParcelasTitulo, VencimentosDeslocados) {
  // The shift is the distance between the collection starts of the two issue dates, not between
  // the dates themselves. Under rule 5 both 10/01 and 20/01 start on 01/02, so nothing moves;
  // under rule 1 the start is the issue date, and 5 days carry 01/02 to 06/02.
  const struct {
    const char* Caso;
    int Regra;
    const char *De, *Para;
    std::vector<std::string> Vencimentos, Previsoes;
  } Casos[] = {
      {"rule 5 keeps the start", 5, "10/01/2024", "20/01/2024", {"01/02/2024", "02/03/2024"}, {"01/02/2024", "04/03/2024"}},
      {"rule 1 moves 5 days", 1, "10/01/2024", "15/01/2024", {"06/02/2024", "07/03/2024"}, {"06/02/2024", "07/03/2024"}},
      {"rule 1 onto a Saturday", 1, "10/01/2024", "17/01/2024", {"08/02/2024", "09/03/2024"}, {"08/02/2024", "11/03/2024"}},
  };
  // The holiday matters to the last steps of the test; none of the dates in the table falls on it.
  Sessao->Executa({"insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO) values (1, '01/03', 'S', 'F')"});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    DefineCliente("SSSSS", "", C.Regra);
    TDataSets D;
    D.Parcela(1, "4512-1/2", 50, "01/02/2024");
    D.Parcela(2, "4512-2/2", 50, "02/03/2024");  // a Saturday
    DeslocaVencimentosDataEmissao(D.Parcelas, ChaveCliente, Data(C.De), Data(C.Para));
    size_t I = 0;
    for (D.Parcelas.First(); !D.Parcelas.Eof(); D.Parcelas.Next(), ++I) {
      SCOPED_TRACE(I);
      // After a shift, the discount and fine limits follow the due date itself. The expected date
      // alone skips the weekend: Saturday 09/03 gives Monday 11/03.
      EXPECT_EQ(Dia(D.Parcelas.FieldByName("DataVencimento").AsDateTime()), C.Vencimentos[I]);
      EXPECT_EQ(Dia(D.Parcelas.FieldByName("DataPrazoDesconto").AsDateTime()), C.Vencimentos[I]);
      EXPECT_EQ(Dia(D.Parcelas.FieldByName("DataPrazoMulta").AsDateTime()), C.Vencimentos[I]);
      EXPECT_EQ(Dia(D.Parcelas.FieldByName("DataPrevisao").AsDateTime()), C.Previsoes[I]);
    }
  }
  // This routine takes the number of days directly, with no customer or rule. 2024 is a leap year,
  // so 26/02 plus 3 is 29/02.
  TDataSets D;
  D.Parcela(1, "4512-1/1", 50, "26/02/2024");
  DeslocaVencimentosParcelas(D.Parcelas, 3);
  EXPECT_EQ(Dia(D.Parcelas.FieldByName("DataVencimento").AsDateTime()), "29/02/2024");
  // The due date may rest on the holiday, Friday 01/03; the expected date skips it and the
  // weekend, to Monday 04/03.
  DeslocaVencimentosParcelas(D.Parcelas, 1);  // onto the holiday
  EXPECT_EQ(Dia(D.Parcelas.FieldByName("DataVencimento").AsDateTime()), "01/03/2024");
  EXPECT_EQ(Dia(D.Parcelas.FieldByName("DataPrevisao").AsDateTime()), "04/03/2024");
}

// The old number must match up to the hyphen: with "12", the document "125-1/2" is left alone, as
// is "99-1/2". The old number is trimmed before comparing, while the new one goes in as given, so
// "AB " keeps its space before the hyphen.
TEST_F(ParcelasTitulo, DocumentoDasParcelas) {
  const struct {
    const char *Anterior, *Novo;
    std::vector<std::string> Antes, Depois;
  } Casos[] = {
      {"12", "123", {"12-1/2", "99-1/2", "125-1/2"}, {"123-1/2", "99-1/2", "125-1/2"}},
      {" 12 ", "AB ", {"12-1/2", "12-2/2"}, {"AB -1/2", "AB -2/2"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Anterior);
    TDataSets D;
    for (size_t I = 0; I < C.Antes.size(); ++I) D.Parcela(static_cast<int>(I) + 1, C.Antes[I], 10);
    AtualizaDocumentoParcelas(D.Parcelas, C.Anterior, C.Novo);
    std::vector<std::string> Depois;
    for (D.Parcelas.First(); !D.Parcelas.Eof(); D.Parcelas.Next())
      Depois.push_back(D.Parcelas.FieldByName("DocumentoParcela").AsString());
    EXPECT_EQ(Depois, C.Depois);
  }
}

TEST_F(ParcelasTitulo, RepassesDoCartao) {
  // "S" gives one transfer of the whole sale, "N" one per installment. The fee comes off each
  // value and is rounded to the cent: 33.33 x 0.975 = 32.49675, so 32.50, and 33.34 x 0.975 =
  // 32.5065, so 32.51.
  const struct {
    const char* Administradora;
    std::vector<std::string> Repasses;  // "date value receive"
  } Casos[] = {
      {"N", {"01/04/2024 33.33 32.50", "30/04/2024 33.33 32.50", "30/05/2024 33.34 32.51"}},
      {"S", {"01/04/2024 100.00 97.50"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Administradora);
    TClientDataSet Controle, Repasses;
    Controle.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                          {.Name = "CalcDiasRepasse", .DataType = TFieldType::ftInteger},
                          {.Name = "DataLancamento", .DataType = TFieldType::ftDate},
                          {.Name = "ValorVenda", .DataType = TFieldType::ftFloat},
                          {.Name = "ParcPelaAdministradora", .DataType = TFieldType::ftString, .Size = 1},
                          {.Name = "NumeroParcelas", .DataType = TFieldType::ftInteger},
                          {.Name = "TaxaAdministrativa", .DataType = TFieldType::ftFloat}};
    Controle.CreateDataSet();
    Controle.Append();
    Controle.FieldByName("PK").SetAsInteger(9);
    Controle.FieldByName("CalcDiasRepasse").SetAsInteger(30);
    // The transfers are counted from the sale date, 30 days apart. The first moves from Sunday
    // 31/03 to 01/04, but the second is still 01/03 plus 60 days, 30/04, and not 30 days after the
    // moved one.
    Controle.FieldByName("DataLancamento").SetAsDateTime(Data("01/03/2024"));  // + 30 = Sunday 31/03
    Controle.FieldByName("ValorVenda").SetAsFloat(100);
    Controle.FieldByName("ParcPelaAdministradora").SetAsString(C.Administradora);
    Controle.FieldByName("NumeroParcelas").SetAsInteger(3);
    Controle.FieldByName("TaxaAdministrativa").SetAsFloat(2.5);
    Controle.Post();
    Repasses.FieldDefs = {{.Name = "NumeroParcela", .DataType = TFieldType::ftInteger},
                          {.Name = "FK_ControleCartao", .DataType = TFieldType::ftInteger},
                          {.Name = "DataRepasse", .DataType = TFieldType::ftDate},
                          {.Name = "ValorParcela", .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 18},
                          {.Name = "ValorReceber", .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 18},
                          {.Name = "ValorEmAberto", .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 18}};
    Repasses.CreateDataSet();
    // A leftover transfer that the routine must remove; if it stayed, it would appear as an extra
    // line in the list.
    Repasses.Append();
    Repasses.FieldByName("NumeroParcela").SetAsInteger(7);
    Repasses.Post();
    GeraParcelasRepasseCartao(Controle, Repasses);
    std::vector<std::string> Lidos;
    for (Repasses.First(); !Repasses.Eof(); Repasses.Next()) {
      EXPECT_EQ(Repasses.FieldByName("FK_ControleCartao").AsInteger(), 9);
      // Nothing has been received yet, so the open value starts at the net amount, after the fee,
      // not at the installment's value.
      EXPECT_EQ(Repasses.FieldByName("ValorEmAberto").AsFloat(), Repasses.FieldByName("ValorReceber").AsFloat());
      Lidos.push_back(Dia(Repasses.FieldByName("DataRepasse").AsDateTime()) + " " +
                      Reais(Repasses.FieldByName("ValorParcela")) + " " +
                      Reais(Repasses.FieldByName("ValorReceber")));
    }
    EXPECT_EQ(Lidos, C.Repasses);
  }
}

}  // namespace
