// The dispatch of outgoing invoices over a real database, driven through the
// controls: the invoices a dispatch may pick up and what a chosen one
// copies, the code unique by company, the delivery receipts posted in one
// batch with the date carried from row to row, and the dispatch note's
// parameter lines, title and layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/SelImpressaoMinutaDespacho.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverExpedicao = TDriverSemJanela;

// The literals matter to the tests: 3 volumes and 12.5 of gross weight are what a dispatch row
// must copy, and series 9030 is what the dispatch note must receive. Empresa defaults to 1, and
// only invoice 509 passes another.
std::string NotaExpedicao(int Pk, int Numero, const char* Status, int Operacao, int Empresa = 1) {
  return "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, FK_OPNOTAFISCAL,"
         " DATAEMISSAO, ENTRADASAIDA, NOMECLIENTE, STATUSNOTA, TOTALNOTASAIDA, TOTALPESOBRUTO, TOTALVOLUMES) values (" +
         std::to_string(Pk) + ", " + std::to_string(Empresa) + ", 9030, " + std::to_string(Numero) +
         ", 9010, " + std::to_string(Operacao) + ", date '2026-03-02', 'S', 'ANA', '" + Status +
         "', 100, 12.5, 3)";
}

// Entrega is pasted in as an SQL expression, not as a quoted value, so the same helper takes both
// "null" for an undelivered invoice and "date '2026-03-05'" for a delivered one.
std::string NotaExpedida(int Pk, int Expedicao, int Nota, const char* Entrega) {
  return "insert into NOTASEXPEDIDAS (PK, FK_EXPEDICAONOTAFISCAL, FK_NOTAFISCALSAIDA, DATAENTREGA) values (" +
         std::to_string(Pk) + ", " + std::to_string(Expedicao) + ", " + std::to_string(Nota) + ", " + Entrega + ")";
}

// Series 7 (9030) of company 1; invoices 501 (authorised, its operation
// controls dispatch), 502 cancelled, 503 denied, 504 of an operation that
// does not control dispatch, 505 to 508 already in dispatch 1 (506
// delivered), 509 of company 9002 in that company's dispatch 1.
class ExpedicaoNotaFiscal : public ::testing::Test {
protected:
  // The data goes in from the constructor, so a derived fixture can pass another user and then add
  // its own rows on top of these.
  explicit ExpedicaoNotaFiscal(const std::string& Usuario = "ADMINISTRADOR") : Sessao(Usuario) {
    // Rows are inserted parents first, as the later ones refer to the earlier keys. The two
    // sequences restart at 9400 and 9500, above the fixed keys 9201 to 9202 and 9301 to 9305, so
    // rows saved through the forms cannot collide with them. Dispatch code 2 exists only in
    // company 9002, which the code test relies on.
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (9002, 9002, 'OUTRA')",
        "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE) values (9010, 1, 9010, 'ANA', 'S')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, TRANSPORTADORA) values (9011, 1, 9011, 'LEVA', 'S')",
        "insert into OPNOTAFISCAL (PK, CONTROLAEXPEDICAO) values (9020, 'S')",
        "insert into OPNOTAFISCAL (PK, CONTROLAEXPEDICAO) values (9021, 'N')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO) values (9030, 1, '7', 'SETE')",
        NotaExpedicao(9101, 501, "T", 9020), NotaExpedicao(9102, 502, "C", 9020), NotaExpedicao(9103, 503, "D", 9020),
        NotaExpedicao(9104, 504, "T", 9021), NotaExpedicao(9105, 505, "T", 9020), NotaExpedicao(9106, 506, "T", 9020),
        NotaExpedicao(9107, 507, "T", 9020), NotaExpedicao(9108, 508, "T", 9020),
        NotaExpedicao(9109, 509, "T", 9020, 9002),
        "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO, NUMERO, BAIRRO, CIDADE, UF,"
        " CEP) values (9150, 9101, 4, 'RUA DA ENTREGA', '10', 'CENTRO', 'SANTOS', 'SP', '11010-000')",
        "insert into EXPEDICAONOTAFISCAL (PK, FK_EMPRESAS, FK_ENTIDADETRANSPORTADORA, CODIGO) values (9201, 1, 9011, 1)",
        "insert into EXPEDICAONOTAFISCAL (PK, FK_EMPRESAS, CODIGO) values (9202, 9002, 2)",
        NotaExpedida(9301, 9201, 9105, "null"), NotaExpedida(9302, 9201, 9106, "date '2026-03-05'"),
        NotaExpedida(9303, 9201, 9107, "null"), NotaExpedida(9304, 9201, 9108, "null"),
        NotaExpedida(9305, 9202, 9109, "null"),
        "alter sequence G_EXPEDICAONOTAFISCAL restart with 9400",
        "alter sequence G_NOTASEXPEDIDAS restart with 9500",
    });
  }

  // Builds the form from the factory registered for its class and hands it to the caller, who owns
  // it. The check is EXPECT_TRUE because Google Test's fatal assertions cannot be used in a
  // function that returns a value.
  std::unique_ptr<TTelaGenerica> Abre(const char* Classe) {
    const DefinicaoTela& T = TelaDaClasse(Classe);
    std::unique_ptr<TTelaGenerica> Tela(T.Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  // Clicks only a control that exists and is enabled, naming it on failure. A fatal assertion here
  // leaves this helper, not the test that called it, so the test goes on after the failure is
  // recorded.
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* B = DriverExpedicao::Procura<TControl>(Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    ASSERT_TRUE(B->Enabled()) << Nome;
    DriverExpedicao::Clica(*B);
  }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The dataset belongs to the form's detail, so the reference is good only while Tela lives.
TKvClientDataSet& NotasDaExpedicao(TTelaGenerica& Tela) { return Tela.Detalhe("NotasExpedidas")->DataSet; }

}  // namespace

// Only 501 is offered; once chosen, its row takes the invoice's values,
// and the saved dispatch its request stamp.
TEST_F(ExpedicaoNotaFiscal, NotasOferecidasEValoresDaNotaEscolhida) {
  auto Tela = Abre("TCadExpedicaoNotaFiscal");
  Clica(*Tela, "BtnInclue");
  // The request time is filled as soon as the dispatch is started. Only its length is checked,
  // five characters as in "14:30", because the clock moves on.
  EXPECT_EQ(Tela->DataSet().FieldByName("HoraSolicitacao").AsString().size(), 5u);
  DigitaESai(*Tela, "DBEDCodigo", "3", "DBLCFK_EntidadeTransportadora");
  DigitaESai(*Tela, "DBLCFK_EntidadeTransportadora", "9011", "DBEDContato");
  Clica(*Tela, "BtnInclueNotasExpedidas");
  TKvClientDataSet& Notas = NotasDaExpedicao(*Tela);
  // 501 must stay last: each number is typed into the same row, and the checks after the loop read
  // the values left there by the accepted one. A refused number leaves FK_NotaFiscalSaida null.
  const struct {
    int Numero;
    bool Oferecida;
  } Casos[] = {{502, false}, {503, false}, {504, false}, {505, false}, {509, false}, {501, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Numero);
    DigitaESai(*Tela, "DbLCBNotaFiscal", std::to_string(C.Numero), "DBEDQuantidadeVolumesNotasExpedidas");
    EXPECT_EQ(!Notas.FieldByName("FK_NotaFiscalSaida").IsNull(), C.Oferecida);
  }
  // The row holds the invoice's key, 9101, beside its number, 501. The postal code comes from the
  // invoice's own address row, not from the invoice itself.
  EXPECT_EQ(Notas.FieldByName("FK_NotaFiscalSaida").AsInteger(), 9101);
  EXPECT_EQ(Notas.FieldByName("CodigoNota").AsInteger(), 501);
  EXPECT_EQ(Notas.FieldByName("QuantidadeVolumes").AsInteger(), 3);
  EXPECT_DOUBLE_EQ(Notas.FieldByName("PesoTotalNota").AsFloat(), 12.5);
  EXPECT_EQ(Notas.FieldByName("CEPEntrega").AsString(), "11010-000");
  EXPECT_EQ(Notas.FieldByName("CodSerieNota").AsString(), "7");
  // The detail row is saved before the dispatch that holds it.
  Clica(*Tela, "BtnGravaNotasExpedidas");
  Clica(*Tela, "BtnGrava");
  // The request date is compared inside the database, giving 'S' when it is today, and the user is
  // the one logged in. Code 3 is used because 1 is taken in company 1 and 2 in company 9002.
  EXPECT_EQ(Sessao.Valor("select X.CODIGO || '|' || X.FK_USUARIOS || '|' || iif(X.DATASOLICITACAO = current_date, 'S', 'N') || '|' ||"
                         " N.FK_NOTAFISCALSAIDA || '|' || N.QUANTIDADEVOLUMES || '|' || N.PESOTOTALNOTA"
                         " from EXPEDICAONOTAFISCAL X join NOTASEXPEDIDAS N on N.FK_EXPEDICAONOTAFISCAL = X.PK"
                         " where X.FK_EMPRESAS = 1 and X.CODIGO = 3"),
            "3|" + Sessao.Valor("select PK from USUARIOS where NOME = 'ADMINISTRADOR'") + "|S|9101|3|12.500");
  // The next dispatch is already being typed; 501, in a dispatch now, is not offered to it.
  Clica(*Tela, "BtnInclueNotasExpedidas");
  DigitaESai(*Tela, "DbLCBNotaFiscal", "501", "DBEDQuantidadeVolumesNotasExpedidas");
  EXPECT_TRUE(NotasDaExpedicao(*Tela).FieldByName("FK_NotaFiscalSaida").IsNull());
}

// Code 1 is taken in company 1, refused on saving with the focus on it;
// code 2 only in company 9002.
TEST_F(ExpedicaoNotaFiscal, CodigoJaExisteSoNaMesmaEmpresa) {
  // Each case opens a form of its own, so the refused dispatch of the first does not reach the
  // second.
  for (const auto& [Codigo, Recusado] : {std::pair{"1", true}, std::pair{"2", false}}) {
    SCOPED_TRACE(Codigo);
    auto Tela = Abre("TCadExpedicaoNotaFiscal");
    Clica(*Tela, "BtnInclue");
    DigitaESai(*Tela, "DBEDCodigo", Codigo, "DBLCFK_EntidadeTransportadora");
    DigitaESai(*Tela, "DBLCFK_EntidadeTransportadora", "9011", "DBEDContato");
    // The count of messages before saving keeps an earlier message from passing for the refusal.
    // It also guards back() below: when the size has grown past Antes, the vector cannot be empty.
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    const auto Textos = Roteiro.Textos();
    EXPECT_EQ(Textos.size() > Antes && Textos.back() == "Código já existe", Recusado);
    if (Recusado) {
      EXPECT_EQ(Tela->ActiveControl(), Tela->FindComponent("DBEDCodigo"));
    }
    // One row is right in both cases: for code 1 it is the dispatch that was already there, for
    // code 2 the one just saved.
    EXPECT_EQ(Sessao.Valor(std::string("select count(*) from EXPEDICAONOTAFISCAL where FK_EMPRESAS = 1 and CODIGO = ") +
                           Codigo),
              "1");
  }
}

// 506 delivered and 509 of another company never offered; three postings,
// the date typed on the first carried to the others, update the dispatched
// invoices and insert nothing; the list then empty.
TEST_F(ExpedicaoNotaFiscal, CanhotosLancadosEmUmaTransacao) {
  auto Tela = Abre("TLancamentoCanhotoNotaFiscal");
  // This dataset is the batch on screen. Saving a posting adds to it, and the table changes only
  // when the batch is confirmed.
  TKvClientDataSet& L = Tela->DataSet();
  Clica(*Tela, "BtnInclue");
  for (const char* Numero : {"506", "509"}) {
    DigitaESai(*Tela, "DbLCBNotaFiscal", Numero, "DBEDDataEntrega");
    // A number that is not offered finds no dispatched invoice, so the posting's PK stays null and
    // the same row can take the next number.
    EXPECT_TRUE(L.FieldByName("PK").IsNull()) << Numero;
  }
  const char* Notas[] = {"505", "507", "508"};
  for (const char* Numero : Notas) {
    SCOPED_TRACE(Numero);
    // After a save the next posting is already being typed.
    if (Numero != Notas[0]) {
      // This is why BtnInclue is clicked only once, before the loop: it is disabled while a
      // posting is being typed.
      EXPECT_FALSE(DriverExpedicao::Procura<TControl>(*Tela, "BtnInclue")->Enabled());
    }
    DigitaESai(*Tela, "DbLCBNotaFiscal", Numero, "DBEDDataEntrega");
    // Numero is a copy of a pointer held in Notas, so comparing addresses is enough to recognise
    // the first posting.
    if (Numero == Notas[0]) {
      // The first posting proposes today. The typed 10/03/2026 replaces it, and the time goes in
      // as 1430 without its colon.
      EXPECT_EQ(L.FieldByName("DataEntrega").AsDateTime(), Date());
      DigitaESai(*Tela, "DBEDDataEntrega", "10/03/2026", "DBEDHoraEntrega");
      DigitaESai(*Tela, "DBEDHoraEntrega", "1430", "DbLCBNotaFiscal");
    }
    // For 507 and 508 nobody types a date, so this holds only if the one from the posting before
    // was carried over.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", L.FieldByName("DataEntrega").AsDateTime()), "10/03/2026");
    EXPECT_EQ(L.FieldByName("CalcCodigoNota").AsString(), Numero);
    Clica(*Tela, "BtnGrava");
  }
  EXPECT_EQ(L.RecordCount(), 3);
  // Three postings are saved on screen, yet the table still has just 506 delivered, set by the
  // fixture. Nothing is written before BtnConfirma.
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTASEXPEDIDAS where DATAENTREGA is not null"), "1");
  Clica(*Tela, "BtnConfirma");
  EXPECT_EQ(L.RecordCount(), 0);
  EXPECT_EQ(Tela->ActiveControl(), Tela->FindComponent("BtnInclue"));
  // Only the date is carried from row to row: 9301 has the typed 14:30, while the other two have
  // no time and show '-'. The inner order by fixes the order in which list joins the rows. Dates
  // are turned to text by the database here, hence year first.
  EXPECT_EQ(Sessao.Valor("select list(PK || ':' || DATAENTREGA || ':' || coalesce(substring(HORAENTREGA from 1 for 5),"
                         " '-'), ' ') from (select * from NOTASEXPEDIDAS where PK in (9301, 9303, 9304) order by PK)"),
            "9301:2026-03-10:14:30 9303:2026-03-10:- 9304:2026-03-10:-");
  // The fixture's five rows and no more: a confirmed posting updates its dispatched invoice.
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTASEXPEDIDAS"), "5");
}

// The database refusing the update keeps the batch on screen to confirm again.
TEST_F(ExpedicaoNotaFiscal, CanhotoRecusadoFicaNaTela) {
  // The exception is created first because the trigger names it. From then on every update of
  // NOTASEXPEDIDAS fails, while reading still works, so the posting can be typed and saved on
  // screen as usual.
  Sessao.Executa({"create exception E_CANHOTO_TESTE 'Canhoto recusado'",
                  "create trigger T_CANHOTO_TESTE for NOTASEXPEDIDAS before update as begin"
                  " exception E_CANHOTO_TESTE; end"});
  auto Tela = Abre("TLancamentoCanhotoNotaFiscal");
  Clica(*Tela, "BtnInclue");
  DigitaESai(*Tela, "DbLCBNotaFiscal", "505", "DBEDDataEntrega");
  Clica(*Tela, "BtnGrava");
  Clica(*Tela, "BtnConfirma");
  EXPECT_EQ(Tela->DataSet().RecordCount(), 1);
  EXPECT_FALSE(Roteiro.Textos().empty());
  // The one delivered row is 506 from the fixture; 505 was not touched.
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTASEXPEDIDAS where DATAENTREGA is not null"), "1");
  // Closing with the batch unconfirmed asks; Não keeps the form open.
  Roteiro.Responde("Não");
  Tela->Close();
  EXPECT_EQ(Roteiro.Textos().back(), "Deseja Cancelar Operação ?");
  EXPECT_TRUE(Tela->Visible());
}

namespace {

// The same invoices for the user COMUM, who may open the dispatch note and
// print layout 9401 of report 59 but not 9402; 9403 is of another report.
class MinutaDespacho : public ExpedicaoNotaFiscal {
protected:
  // The base constructor runs first, opening the session as COMUM and inserting the invoices;
  // these rows come after it.
  MinutaDespacho() : ExpedicaoNotaFiscal("COMUM") {
    // The two reports are written with update or insert, so rows already there under keys 58 and
    // 59 do no harm. Layout 9402 has an access row that says 'N', and 9403 is allowed but hangs on
    // report 58, so each is refused for a different reason. The form's own key is looked up by its
    // internal name.
    Sessao.Executa({
        "update or insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO) values (59, 59, 'MINUTA') matching (PK)",
        "update or insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO) values (58, 58, 'OUTRO') matching (PK)",
        "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (9401, 59, 9401, 'PODE')",
        "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (9402, 59, 9402, 'NAO')",
        "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (9403, 58, 9403, 'OUTRO')",
        "insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (9411, 9401, 10, 'S')",
        "insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (9412, 9402, 10, 'N')",
        "insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (9413, 9403, 10, 'S')",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " select 9420, PK, 110, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'SelImpressaoMinutaDespacho'",
    });
  }
};

}  // namespace

TEST_F(MinutaDespacho, LinhasETituloPeloLayoutPermitido) {
  auto Tela = Abre("TSelImpressaoMinutaDespacho");
  auto& Minuta = dynamic_cast<TSelImpressaoMinutaDespacho&>(*Tela);
  std::vector<std::string> Chamadas;
  // Stands in for the printing, so the test sees exactly what would be printed: the layout's key,
  // the title and the parameter lines, joined by '|' into one text per call.
  Minuta.ImprimeLayout = [&](TComponent*, int PkLayout, const std::string& Titulo,
                             const std::vector<std::string>& Parametros) {
    std::string C = std::to_string(PkLayout) + "|" + Titulo;
    for (const std::string& P : Parametros) C += "|" + P;
    Chamadas.push_back(C);
  };
  DigitaESai(*Tela, "DbLCBSerieNota", "7", "DbLCBNotaInicial");
  // The cancelled 502 is never offered.
  DigitaESai(*Tela, "DbLCBNotaInicial", "502", "DbLCBNotaFinal");
  EXPECT_TRUE(Tela->DataSet().FieldByName("NotaInicial").IsNull());
  DigitaESai(*Tela, "DbLCBNotaInicial", "501", "DbLCBNotaFinal");
  DigitaESai(*Tela, "DbLCBNotaFinal", "508", "DbLCBConfiguracao");
  // A refused code leaves the field null, which AsInteger reads as 0. The permitted 9401 comes
  // last so that it is the one chosen when the form is confirmed.
  for (const auto& [Codigo, Pk] : {std::pair{"9402", 0}, std::pair{"9403", 0}, std::pair{"9401", 9401}}) {
    DigitaESai(*Tela, "DbLCBConfiguracao", Codigo, "DbLCBSerieNota");
    EXPECT_EQ(Tela->DataSet().FieldByName("FK_Configuracao").AsInteger(), Pk) << Codigo;
  }
  Clica(*Tela, "BtnConfirma");
  // A single call is expected. The invoices go as their numbers, 501 and 508, but the series goes
  // as its key, 9030, and not as the code 7 typed in the box.
  EXPECT_EQ(Chamadas, std::vector<std::string>{"9401|Minuta de Despacho - Notas 501 a 508|CodigoInicial=501|"
                                               "CodigoFinal=508|FK_SerieNota=9030"});
}

// Without a layout nothing prints and the focus goes to the box.
TEST_F(MinutaDespacho, SemConfiguracaoNadaImprime) {
  auto Tela = Abre("TSelImpressaoMinutaDespacho");
  auto& Minuta = dynamic_cast<TSelImpressaoMinutaDespacho&>(*Tela);
  int Chamadas = 0;
  Minuta.ImprimeLayout = [&](TComponent*, int, const std::string&, const std::vector<std::string>&) { ++Chamadas; };
  DigitaESai(*Tela, "DbLCBSerieNota", "7", "DbLCBNotaInicial");
  DigitaESai(*Tela, "DbLCBNotaInicial", "501", "DbLCBNotaFinal");
  // A range of one invoice is complete, so the layout is the only thing left unfilled when the
  // form is confirmed.
  DigitaESai(*Tela, "DbLCBNotaFinal", "501", "DbLCBSerieNota");
  Clica(*Tela, "BtnConfirma");
  EXPECT_EQ(Chamadas, 0);
  EXPECT_EQ(Tela->ActiveControl(), Tela->FindComponent("DbLCBConfiguracao"));
}
