// The outgoing invoice's import declaration, referenced documents and item
// export details on a real database, driven by keys and clicks: the
// declaration's dates and the controls its form of import and transport
// route enable, a key read into the reference, a coupon's model and the
// exported key under a registration.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverDocumentosNota = TDriverSemJanela;
using TTextosDocumentos = std::vector<std::string>;

// Customer 10 and issuer 12 (CNPJ 12.345.678/0001-99); operations 20
// (sale), 21 (complementary) and 23 (import); invoices 100 of the sale, 101
// of the import and 102 complementary, of 11/03/2024, and the customer's
// authorised invoices 150 and 151, each with a billing address.
class NotaSaidaDocumentos : public ::testing::Test {
protected:
  // Runs before each test and puts parent rows in first: customers, operations, the form
  // configuration and series 30 go in ahead of the invoices that name them by key. The
  // configuration flag comes next, then its reload, then the client's ini values.
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    // The four configuration rows use "update or insert ... matching", so a row that company 1
    // already has is updated, not duplicated; the rest are plain inserts that need their fixed
    // keys free. The last statement has no where clause: it gives a billing address to every
    // invoice present at that moment, so it must stay after the invoice inserts. The keys of 150
    // and 151 carry issuer 12's CNPJ as digits 7 to 20, then model 55, series 001 and the
    // nine-digit number, 000000150 or 000000151.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
        " values (10, 10, 'CLIENTE', 'S', 1, 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES, CNPJ)"
        " values (12, 12, 'EMITENTE', 'N', 'S', 1, 'S', 1, '12.345.678/0001-99')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF) values (20, 20, 'VENDA', 'S', 1, 1, 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, OPERACAOIMPORTACAO) values (23, 23, 'IMPORTACAO', 'S', 1, 1, 1, 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS) values (30, 1, 'SERIE 1', 1, 1, 1)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, FK_TIPOCALCULOICMS) values (100, 1, 30, 20, 100, 10, '2024-03-11', 'N', 1)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, FK_TIPOCALCULOICMS) values (101, 1, 30, 23, 101, 10, '2024-03-11', 'N', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF) values (21, 21, 'COMPLEMENTAR', 'S', 1, 1, 2)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, FK_TIPOCALCULOICMS) values (102, 1, 30, 21, 102, 10, '2024-03-11', 'N', 1)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, TOTALNOTASAIDA, CHAVENFE) values (150, 1, 30, 20, 150, 10, '2024-03-01', 'T', 500,"
        " '35240312345678000199550010000001501000001500')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, TOTALNOTASAIDA, CHAVENFE) values (151, 1, 30, 20, 151, 10, '2024-03-02', 'T', 700,"
        " '35240312345678000199550010000001511000001511')",
        "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, CEP, ENDERECO, NUMERO, BAIRRO, CIDADE, UF,"
        " CODIGOMUNICIPIO) select PK, 2, '80010-000', 'RUA XV', '100', 'CENTRO', 'CURITIBA', 'PR', 4106902"
        " from NOTAFISCALSAIDA",
    });
    // An update without a matching row changes nothing, so this has to follow the insert of the
    // configuration row. The reload comes after it so that it finds the flag already at 'S'.
    Sessao.Executa({"update CONFIGURACAOLOJA set NOTASAIDASEMPEDIDO = 'S' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
    // 30 is the PK of the series inserted above; its visible code is 1, which is what a user types
    // in a series lookup.
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // The tests put lambdas here that capture their own local variables by reference. Those locals
  // are gone once the test body ends, so the hooks are emptied before another test can call them.
  void TearDown() override { RotinasNotaSaida() = {}; }
  // The invoice in edit on the tab Aba.
  void NaNota(int Pk, const char* Aba, const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    // Set inside the handler and checked after the form call returns. Without it, a form that
    // never opened would skip all the expectations in Acao and the test would still pass.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      // A cast to a reference throws std::bad_cast when another kind of form opens, so nothing
      // below runs on the wrong screen.
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      Clica(Tela, "BtnAltera");
      EXPECT_TRUE(Tela.DataSet().EmEdicao());
      auto* Pagina = DriverDocumentosNota::Procura<TTabSheet>(Tela, Aba);
      // EXPECT and not ASSERT: an ASSERT would return from the handler here and skip the cancel
      // and the Close below.
      EXPECT_NE(Pagina, nullptr);
      if (Pagina) Pagina->PageControl()->SetActivePage(Pagina);
      // An ASSERT that fails inside Acao returns from Acao alone, so the invoice is still
      // cancelled and the form closed afterwards.
      Acao(Tela);
      // The answer is queued before the click, because a question raised by the click needs its
      // answer ready at that moment.
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
      F.Close();
    });
    // The handler has to run within this call: it refers to Abriu and Acao, which live no longer
    // than NaNota.
    AbreCadNotaFiscalSaida(nullptr, Pk, 0, "");
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TWinControl& Tela, const std::string& Botao) {
    // ASSERT_NE returns from Clica and not from its caller, so after a missing button the failure
    // is recorded and the test goes on.
    auto* B = DriverDocumentosNota::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverDocumentosNota::Clica(*B);
  }
  // A click on the control, its text replaced and Tab; the messages shown meanwhile.
  TTextosDocumentos Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverDocumentosNota::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    // ASSERT needs a function that returns void, so a missing control is recorded by EXPECT and
    // handled by hand here. The empty list returned may equal the expected one, but the test has
    // already failed.
    if (!C) return {};
    // A lookup combo is typed into through its inner edit, so focus, selection and keys all go
    // there; other controls take them directly.
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    // The script keeps the texts of the whole test, so the count taken here marks where this
    // entry's messages start. With two texts before and three after, the third alone is returned.
    const size_t Antes = Roteiro.Textos().size();
    DriverDocumentosNota::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    // Typing an empty text sends no key and would leave the selected value in place; Backspace
    // deletes the selection.
    if (Texto.empty()) DriverDocumentosNota::Pressiona(Teclas::VK_BACK);
    DriverDocumentosNota::Digita(Texto);
    // Tab moves the focus away, and the messages are read after that, so a check made on leaving
    // the control is included.
    DriverDocumentosNota::Pressiona(Teclas::VK_TAB);
    // Both iterators below must come from one vector, hence the single local copy.
    const TTextosDocumentos Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  static bool Habilitado(TCadNotaFiscalSaida& Tela, const char* Nome) {
    auto* C = DriverDocumentosNota::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    // For a lookup combo the state is read from the inner edit, the same control Digita types
    // into. A missing control gives false, which would satisfy an EXPECT_FALSE, but the EXPECT_NE
    // above has already failed the test.
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) return L->Edit()->Enabled();
    return C && C->Enabled();
  }

  // Members are destroyed in reverse order, so the session declared first outlives the window
  // driver and the script of answers.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(NotaSaidaDocumentos, DeclaracaoDaImportacao) {
  // The customs expenses and the AFRMM changed total the invoice sharing the header values again.
  std::vector<bool> Totalizacoes;
  // Each call adds one element, the Redistribui flag. The size of the vector therefore counts the
  // totallings and its values tell how each was asked.
  RotinasNotaSaida().TotalizaNota = [&Totalizacoes](TCadNotaFiscalSaida&, bool Redistribui, bool, bool) {
    Totalizacoes.push_back(Redistribui);
  };
  // Invoice 101 is of operation 23, the one inserted with OPERACAOIMPORTACAO 'S'.
  NaNota(101, "TSDI", [&](TCadNotaFiscalSaida& Tela) {
    auto* Aba = DriverDocumentosNota::Procura<TTabSheet>(Tela, "TSDI");
    ASSERT_TRUE(Aba && Aba->TabVisible());
    // The import's declaration started with its defaults.
    TKvClientDataSet& DI = Tela.cdsDeclaracaoImportacao;
    ASSERT_TRUE(DI.EmEdicao());
    EXPECT_EQ(DI.FieldByName("FK_FORMAIMPORTACAO").AsInteger(), 1);
    EXPECT_EQ(DI.FieldByName("COMPLETASIMPLIFICADA").AsString(), "C");
    // The invoice was issued on 11/03/2024, so 12/03 is one day too late, while 11/03 shows that
    // the same day is accepted. Each refused date is followed by an accepted one in the same
    // control, which leaves the declaration with valid dates for the steps that follow.
    const struct {
      const char* Controle;
      const char* Data;
      TTextosDocumentos Mensagens;
    } Datas[] = {{"DBEDDataDI", "12/03/2024", {"A Data da DI não pode ser superior a Data de Emissão da Nota."}},
                 {"DBEDDataDI", "11/03/2024", {}},
                 {"DBEDDataDesembaraco", "12/03/2024",
                  {"A Data da Desembaraço da DI não pode ser superior a Data de Emissão da Nota."}},
                 {"DBEDDataDesembaraco", "10/03/2024", {}}};
    for (const auto& C : Datas) {
      SCOPED_TRACE(std::string(C.Controle) + " " + C.Data);
      EXPECT_EQ(Digita(Tela, C.Controle, C.Data), C.Mensagens);
    }
    // The AFRMM only by sea: route 1 to 4 empties it.
    Digita(Tela, "DBLCBViaTransporte", "1");
    EXPECT_TRUE(Habilitado(Tela, "DBENValorAFRMM"));
    // Drops whatever the dates and the route may have recorded, so the comparison below counts the
    // two amounts alone.
    Totalizacoes.clear();
    Digita(Tela, "DBENValorAFRMM", "250");
    EXPECT_DOUBLE_EQ(DI.FieldByName("VALORAFRMM").AsFloat(), 250);
    Digita(Tela, "DBENDespAduaneiras", "300");
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("DESPESASADUANEIRAS").AsFloat(), 300);
    // The same 300 again is no change and must not total the invoice. The 250 gives one call and
    // the first 300 another, so the list holds two values, not three.
    Digita(Tela, "DBENDespAduaneiras", "300");
    EXPECT_EQ(Totalizacoes, (std::vector<bool>{true, true}));
    Digita(Tela, "DBLCBViaTransporte", "4");
    EXPECT_FALSE(Habilitado(Tela, "DBENValorAFRMM"));
    // The amount must be null and not zero; the 250 typed above is what makes this prove a
    // clearing.
    EXPECT_TRUE(DI.FieldByName("VALORAFRMM").IsNull());
    // The ordering party for an import on another's account; code 1 empties it.
    EXPECT_FALSE(Habilitado(Tela, "DBECCnpjTerceiro"));
    Digita(Tela, "DBLCBFormaImportacao", "2");
    EXPECT_TRUE(Habilitado(Tela, "DBECCnpjTerceiro") && Habilitado(Tela, "DBLCBUFTerceiro"));
    // Both fields get a value before form 1 is typed again, otherwise the nulls checked at the end
    // would prove nothing.
    Digita(Tela, "DBECCnpjTerceiro", "11222333000181");
    Digita(Tela, "DBLCBUFTerceiro", "SP");
    EXPECT_EQ(DI.FieldByName("UFTERCEIRO").AsString(), "SP");
    Digita(Tela, "DBLCBFormaImportacao", "1");
    // Negating an "or" demands that both controls be disabled; either one left enabled fails the
    // line.
    EXPECT_FALSE(Habilitado(Tela, "DBECCnpjTerceiro") || Habilitado(Tela, "DBLCBUFTerceiro"));
    EXPECT_TRUE(DI.FieldByName("CNPJTERCEIRO").IsNull() && DI.FieldByName("UFTERCEIRO").IsNull());
  });
  // A sale shows no declaration.
  NaNota(100, "TSPrincipal", [&](TCadNotaFiscalSaida& Tela) {
    // Operation 20 is no import. The page still exists in the form, so its absence for the user is
    // read from TabVisible and not from a failed search.
    auto* Aba = DriverDocumentosNota::Procura<TTabSheet>(Tela, "TSDI");
    ASSERT_NE(Aba, nullptr);
    EXPECT_FALSE(Aba->TabVisible());
    EXPECT_TRUE(Tela.cdsDeclaracaoImportacao.IsEmpty());
  });
}

// Follows one key from a wrong length, through an empty field, to a full key whose parts fill the
// other fields of the reference.
TEST_F(NotaSaidaDocumentos, ChaveDoDocumentoReferenciado) {
  NaNota(100, "TSNFsReferenciadas", [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclueNFsRefManual");
    TKvClientDataSet& R = Tela.cdsNFsRefManual();
    ASSERT_TRUE(R.EmEdicao());
    // A new reference starts as an invoice, "N", which opens the series and keeps the coupon's
    // model and ECF number closed.
    EXPECT_EQ(R.FieldByName("NOTACUPOM").AsString(), "N");
    EXPECT_TRUE(Habilitado(Tela, "DbECSerieNota"));
    EXPECT_FALSE(Habilitado(Tela, "DBECModeloNF") || Habilitado(Tela, "DBECNumeroECF"));
    // 43 digits is one short of the 44 of an NF-e key. Emptying the field afterwards gives no
    // message, so a missing key is accepted at this point.
    EXPECT_EQ(Digita(Tela, "DBECChaveNFeRef", std::string(43, '1')), TTextosDocumentos{"Erro na Chave da NF-e."});
    EXPECT_EQ(Digita(Tela, "DBECChaveNFeRef", ""), TTextosDocumentos{});
    // The edit's picture puts the separators.
    EXPECT_EQ(Digita(Tela, "DBECChaveNFeRef", "35190412345678000199550010000001231000001234"), TTextosDocumentos{});
    // The 44 digits make eleven groups of four, joined by ten dots, and the field stores them with
    // the dots.
    EXPECT_EQ(Tela.cdsNFsRefManual().FieldByName("CHAVENFE").AsString(),
              "3519.0412.3456.7800.0199.5500.1000.0001.2310.0000.1234");
    // The fields come from positions in the key: digits 7 to 20, 12345678000199, are the CNPJ of
    // entity 12; then come 55 as the model, 001 as the series and 000000123 as the number. The
    // series is text and keeps its zeros, while the number is read as the integer 123.
    EXPECT_EQ(R.FieldByName("FK_ENTIDADES").AsInteger(), 12);
    EXPECT_EQ(R.FieldByName("MODELONF").AsString(), "55");
    EXPECT_EQ(R.FieldByName("SERIENF").AsString(), "001");
    EXPECT_EQ(R.FieldByName("NUMERONOTA").AsInteger(), 123);
    // The reference's own edit is cancelled first; NaNota then cancels the invoice that holds it.
    Clica(Tela, "BtnCancelaNFsRefManual");
  });
}

// "Consulta NFe" asks the referenced key typed at the customer's state; an
// empty key is refused before any query.
TEST_F(NotaSaidaDocumentos, ConsultaDaChaveReferenciada) {
  // The state's key is looked up by its abbreviation, so the test depends on no fixed key in
  // ESTADOS. The row must exist before the form opens on customer 10.
  Sessao.Executa({"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CIDADE, FK_ESTADOS)"
                  " values (900, 10, 3, 'RUA XV', 'CURITIBA', (select PK from ESTADOS where SIGLAESTADOS = 'PR'))"});
  std::vector<std::string> Consultas;
  // Each query asked through the hook leaves one string, key then state, so the test can compare
  // both at once and see when none was asked.
  RotinasNotaSaida().ConsultaNFeReferenciada = [&](TCadNotaFiscalSaida&, const std::string& Chave,
                                                   const std::string& UF) { Consultas.push_back(Chave + " " + UF); };
  NaNota(100, "TSNFsReferenciadas", [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclueNFsRefManual");
    // Queued ahead of the click, which raises the message about the empty key.
    Roteiro.Responde("Ok");
    Clica(Tela, "BtnConsultaNFe");
    EXPECT_EQ(Roteiro.Textos().back(), "Chave da NF-e não informada.");
    EXPECT_TRUE(Consultas.empty());
    Digita(Tela, "DBECChaveNFeRef", "35190412345678000199550010000001231000001234");
    Clica(Tela, "BtnConsultaNFe");
    // The hook receives the 44 bare digits, without the dots that the edit's picture adds. The
    // single element also shows that the refused first click left no query behind.
    EXPECT_EQ(Consultas, (std::vector<std::string>{"35190412345678000199550010000001231000001234 PR"}));
    Clica(Tela, "BtnCancelaNFsRefManual");
  });
}

// Choosing the coupon turns round the state a new reference starts with: the series closes, and
// the model and ECF number open.
TEST_F(NotaSaidaDocumentos, CupomReferenciado) {
  NaNota(100, "TSNFsReferenciadas", [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclueNFsRefManual");
    TKvClientDataSet& R = Tela.cdsNFsRefManual();
    auto* Documento = DriverDocumentosNota::Procura<TKvDbRadioGroup>(Tela, "DBRGDocumento");
    ASSERT_NE(Documento, nullptr);
    DriverDocumentosNota::Clica(*Documento->Botao(1));
    DriverDocumentosNota::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(R.FieldByName("NOTACUPOM").AsString(), "C");
    // The model is filled by the choice itself; nothing has been typed in its field yet.
    EXPECT_EQ(R.FieldByName("MODELONF").AsString(), "2D");
    EXPECT_FALSE(Habilitado(Tela, "DbECSerieNota"));
    EXPECT_TRUE(Habilitado(Tela, "DBECModeloNF") && Habilitado(Tela, "DBECNumeroECF"));
    // The comparison is exact, so the text repeats the message's carriage returns, including the
    // two that leave a blank line after the first sentence.
    const std::string Recusa = "Modelo de Cupom Fiscal Inválido.\r\r2B - Máquina Registradora\r2C - Cupom Fiscal PDV\r"
                               "2D - Cupom Fiscal emitido por ECF";
    // 65 is not among the three models the message lists; 2B is, and it replaces the refused value
    // without a message.
    EXPECT_EQ(Digita(Tela, "DBECModeloNF", "65"), TTextosDocumentos{Recusa});
    EXPECT_EQ(Digita(Tela, "DBECModeloNF", "2B"), TTextosDocumentos{});
    Clica(Tela, "BtnCancelaNFsRefManual");
  });
}

// Origin 150 then 151: one reference, of 151, with its key in groups of four.
TEST_F(NotaSaidaDocumentos, OrigemDaNotaComplementar) {
  NaNota(102, "TSComplemento", [&](TCadNotaFiscalSaida& Tela) {
    // Invoice 102 is of operation 21, inserted with purpose 2; operation 20, used at the end of
    // this test, has purpose 1.
    EXPECT_TRUE(Habilitado(Tela, "DbLCBNFOrigem"));
    // The series is given by its code, 1, and before the invoice number.
    Digita(Tela, "DBLCBSerieNFOrigem", "1");
    EXPECT_EQ(Digita(Tela, "DbLCBNFOrigem", "150"), TTextosDocumentos{});
    TKvClientDataSet& R = Tela.cdsNFsRefManual();
    // The row count is asserted because the field checks that follow mean nothing on an empty set.
    ASSERT_EQ(R.RecordCount(), 1);
    EXPECT_EQ(R.FieldByName("NUMERONOTA").AsInteger(), 150);
    EXPECT_EQ(Digita(Tela, "DbLCBNFOrigem", "151"), TTextosDocumentos{});
    // Still one row: the second origin takes the place of the first and does not add to it.
    ASSERT_EQ(R.RecordCount(), 1);
    R.First();
    EXPECT_EQ(R.FieldByName("NUMERONOTA").AsInteger(), 151);
    EXPECT_EQ(R.FieldByName("NOTACUPOM").AsString(), "N");
    // 700 is the total stored for invoice 151; a value left over from 150 would be 500.
    EXPECT_DOUBLE_EQ(R.FieldByName("VALORTOTALNOTA").AsFloat(), 700);
    EXPECT_EQ(R.FieldByName("CHAVENFE").AsString(), "3524.0312.3456.7800.0199.5500.1000.0001.5110.0000.1511");
  });
  // Another purpose leaves the origin lookups disabled.
  NaNota(100, "TSComplemento", [&](TCadNotaFiscalSaida& Tela) {
    // Either lookup left enabled fails this line.
    EXPECT_FALSE(Habilitado(Tela, "DbLCBNFOrigem") || Habilitado(Tela, "DBLCBSerieNFOrigem"));
  });
}

}  // namespace
