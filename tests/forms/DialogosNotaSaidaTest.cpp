// The three dialogs around the outgoing invoice, driven by clicks and keys:
// the list's saved filter, the customer data of one invoice with the fiscal
// service's answers, and the shipping data confirmed into the last source row.
#include <gtest/gtest.h>

#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/DadosClienteNotaSaida.h"
#include "forms/faturamento/FiltroNFSaida.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
namespace RNS = RegrasNotaSaida;

// Seeds a small set of invoices and series, then opens each modal dialog through its public Abre
// function while a handler queued beforehand plays the user. The handler runs during the open
// call, checks controls and clicks or types; once the call returns, the test checks its answer,
// the saved filter, the database or the source dataset. A handler therefore has to be queued
// before each opening and must leave the dialog closed, or the call would not come back. Shown
// messages pile up in Roteiro for the whole test.
class DialogosNotaSaida : public ::testing::Test {
protected:
  // Invoice 100 carries a CNPJ, 101 a CPF and 102 an access key, which decides the path each takes
  // in the customer dialog. Series 30 is not sequential and 31 is, which decides whether the
  // number can be typed in the confirmation dialog.
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, SEQUENCIAL)"
        " values (30, 1, 'SERIE 1', 1, 1, 'N')",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, SEQUENCIAL)"
        " values (31, 2, 'SEQUENCIAL', 1, 1, 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, FK_ENTIDADES, NOMECLIENTE, CNPJ, INSCESTADUAL)"
        " values (100, 1, 100, 10, 'EMPRESA LTDA', '11.222.333/0001-81', '123')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, FK_ENTIDADES, NOMECLIENTE, CPF, RG)"
        " values (101, 1, 101, 10, 'JOSE', '123.456.789-09', '')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, FK_ENTIDADES, NOMECLIENTE, CHAVENFE)"
        " values (102, 1, 102, 10, 'AUTORIZADA', '35190000000000000000550010000001021000001020')",
    });
    // Comes after the inserts, so that the reload can find the CONFIGURACAOLOJA row just written.
    RecarregaConfiguracaoLoja();
  }
  // RotinasNotaSaida outlives the test, and one test puts in it a lambda that holds a reference to
  // a local variable. Without this reset a later test could call it after that variable is gone.
  void TearDown() override { RotinasNotaSaida() = {}; }
  // The ASSERT leaves only this helper: when the control is missing the test is marked failed, but
  // the calling handler goes on with its next step.
  static void Clica(TComponent& Raiz, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    Driver::Clica(*C);
  }
  // The text typed over the edit's, which is left with Tab.
  static void Digita(TCustomEdit& Edit, const std::string& Texto) {
    // Driver::Digita takes no control, so the click has to put the focus on this edit first.
    Driver::Clica(Edit);
    Edit.SelectAll();
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // Answers an empty string when nothing was shown, so a test expecting no message has to compare
  // the count instead.
  std::string UltimaMensagem() const {
    const std::vector<std::string> T = Roteiro.Textos();
    return T.empty() ? "" : T.back();
  }

  // Members are built in this order and destroyed in reverse, so the session exists before the
  // window driver and the script and outlasts both.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(DialogosNotaSaida, FiltroSalvaLimpaAtivaEDesativa) {
  // Both values start at zero, so the 15 read back below can only have come from the dialog.
  GravaFiltroEmpresa(NomeFiltroNFSaida, "iUltimosDias", 0);
  GravaFiltroEmpresa(NomeFiltroNFSaida, "iPkSerieNF", 0);
  bool Ativo = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Dialogo = dynamic_cast<TFiltroNFSaida&>(F);
    EXPECT_EQ(F.Caption(), "Filtro da Tela de Nota Fiscal de Saída");
    EXPECT_TRUE(Dialogo.BtnAtiva->Enabled());
    EXPECT_FALSE(Dialogo.BtnDesativa->Enabled());
    Digita(*Dialogo.EdUltimosDias, "15");
    Clica(F, "BtnSalvar");
  });
  // The return value tells whether the dialog was answered, and Ativo carries the filter's state
  // in and out: saving gives true and true, deactivating true and false, Esc false with Ativo
  // untouched.
  EXPECT_TRUE(AbreFiltroNFSaida(nullptr, Ativo));
  EXPECT_TRUE(Ativo);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFSaida, "iUltimosDias"), 15);

  // "Desativa " saves nothing.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // Ativo goes in as true from the step before, so the two buttons swap: only deactivating makes
    // sense now.
    EXPECT_FALSE(dynamic_cast<TFiltroNFSaida&>(F).BtnAtiva->Enabled());
    Clica(F, "BtnDesativa");
  });
  EXPECT_TRUE(AbreFiltroNFSaida(nullptr, Ativo));
  EXPECT_FALSE(Ativo);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFSaida, "iUltimosDias"), 15);

  // "&Limpar" saves an empty filter, on.
  Janelas.QuandoAbrir([&](TCustomForm& F) { Clica(F, "BtnLimpar"); });
  // Ativo went in as false, so the true below shows that clearing also turns the filter on.
  EXPECT_TRUE(AbreFiltroNFSaida(nullptr, Ativo));
  EXPECT_TRUE(Ativo);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFSaida, "iUltimosDias"), 0);
  EXPECT_EQ(LeFiltroEmpresa(NomeFiltroNFSaida, "iPkSerieNF"), 0);

  // Esc closes without change.
  Janelas.QuandoAbrir([&](TCustomForm&) { Driver::Pressiona(Teclas::VK_ESCAPE); });
  EXPECT_FALSE(AbreFiltroNFSaida(nullptr, Ativo));
  EXPECT_TRUE(Ativo);
}

TEST_F(DialogosNotaSaida, DadosDoClienteDaPessoaEDaEmpresa) {
  const struct {
    int Nota;
    bool Pessoa;
  } Casos[] = {{100, false}, {101, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nota);
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      // A cast to a reference throws if another form opens, so the wrong dialog cannot pass
      // unnoticed.
      auto& Dialogo = dynamic_cast<TDadosClienteNotaSaida&>(F);
      EXPECT_EQ(F.Caption(), "Consulta Dados do Cliente da Nota de Saída");
      EXPECT_EQ(Dialogo.DBEdCpf->Visible(), C.Pessoa);
      // Invoice 101 has an empty RG and its box must still show: visibility follows the kind of
      // customer, not whether the field is filled.
      EXPECT_EQ(Dialogo.DBEdRG->Visible(), C.Pessoa);
      EXPECT_EQ(Dialogo.DBEdCnpj->Visible(), !C.Pessoa);
      EXPECT_EQ(Dialogo.DBEdInscEstadual->Visible(), !C.Pessoa);
      EXPECT_TRUE(Dialogo.DBEdNomeCliente->LeReadOnly());
      Clica(F, "BtnAltera");
      EXPECT_FALSE(Dialogo.DBEdNomeCliente->LeReadOnly());
      EXPECT_EQ(F.ActiveControl(), Dialogo.DBEdNomeCliente);
      // While editing, the dialog can be neither closed nor put in edit again; confirming or
      // cancelling has to come first.
      EXPECT_FALSE(Dialogo.BtnFechar->Enabled());
      EXPECT_FALSE(Dialogo.BtnAltera->Enabled());
      Digita(*Dialogo.DBEdNomeCliente, "NOVO NOME");
      Clica(F, "BtnConfirma");
      EXPECT_TRUE(Dialogo.DBEdNomeCliente->LeReadOnly());
      EXPECT_TRUE(Dialogo.BtnFechar->Enabled());
      Clica(F, "BtnFechar");
    });
    AbreDadosClienteNotaSaida(nullptr, C.Nota);
    // Read from the table rather than the dialog's dataset, which proves that the change reached
    // the database.
    EXPECT_EQ(Sessao.Valor("select NOMECLIENTE from NOTAFISCALSAIDA where PK = " + std::to_string(C.Nota)),
              "NOVO NOME");
  }
  // "C&ancela" discards what was typed.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Dialogo = dynamic_cast<TDadosClienteNotaSaida&>(F);
    Clica(F, "BtnAltera");
    Digita(*Dialogo.DBEdNomeCliente, "DESCARTADO");
    Clica(F, "BtnCancela");
    // The loop above already renamed invoice 100, so this is the name that cancelling must bring
    // back.
    EXPECT_EQ(Dialogo.cdsDadosClientes.FieldByName("NOMECLIENTE").AsString(), "NOVO NOME");
    EXPECT_TRUE(Dialogo.BtnAltera->Enabled());
    Clica(F, "BtnFechar");
  });
  AbreDadosClienteNotaSaida(nullptr, 100);
}

// The customer data of an invoice with an access key: found at the fiscal
// service, nothing changes and the dialog closes; the query failed, its
// reason shown and nothing saved; not found, saved.
TEST_F(DialogosNotaSaida, DadosDoClientePelaConsultaDaNFe) {
  // The lambda holds this variable by reference, so each case changes the service's answer by
  // assigning it, without installing the routine again.
  RNS::TSituacaoConsulta Resposta = RNS::TSituacaoConsulta::Encontrada;
  RotinasNotaSaida().ConsultaNFe = [&](int Pk, const std::string& Chave) {
    EXPECT_EQ(Pk, 102);
    EXPECT_EQ(Chave, "35190000000000000000550010000001021000001020");
    return RNS::TConsultaNFe{Resposta, "Sem resposta do Servidor da NF-e."};
  };
  // The cases share invoice 102, so their order matters: the one that saves comes last, since the
  // first two expect the seeded name to be still there.
  const struct {
    RNS::TSituacaoConsulta Resposta;
    std::string Mensagem;
    std::string Gravado;
  } Casos[] = {{RNS::TSituacaoConsulta::Encontrada, RNS::MensagemConstaNoServidor, "AUTORIZADA"},
               {RNS::TSituacaoConsulta::Falhou, "Sem resposta do Servidor da NF-e.", "AUTORIZADA"},
               {RNS::TSituacaoConsulta::NaoEncontrada, "", "ALTERADA"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Gravado + C.Mensagem);
    Resposta = C.Resposta;
    // Messages from earlier cases remain in the list, so the count before opening is what shows
    // whether this case added one or none.
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Dialogo = dynamic_cast<TDadosClienteNotaSaida&>(F);
      Clica(F, "BtnAltera");
      Digita(*Dialogo.DBEdNomeCliente, "ALTERADA");
      Clica(F, "BtnConfirma");
      // After a failed query the dialog is still in edit, and cancelling is what frees the close
      // button.
      if (C.Resposta == RNS::TSituacaoConsulta::Falhou) {
        EXPECT_FALSE(Dialogo.DBEdNomeCliente->LeReadOnly());
        Clica(F, "BtnCancela");
      }
      // When the invoice is found the dialog has already closed itself and its ModalResult is set;
      // the other two cases still need the click.
      if (F.ModalResult() == mrNone) Clica(F, "BtnFechar");
    });
    AbreDadosClienteNotaSaida(nullptr, 102);
    EXPECT_EQ(Roteiro.Textos().size(), Antes + (C.Mensagem.empty() ? 0 : 1));
    if (!C.Mensagem.empty()) {
      EXPECT_EQ(UltimaMensagem(), C.Mensagem);
    }
    EXPECT_EQ(Sessao.Valor("select NOMECLIENTE from NOTAFISCALSAIDA where PK = 102"), C.Gravado);
  }
}

// Three orders: freight, weights and volumes summed, the kinds joined, the
// last order's freight mode, ICMS kind and carrier, the station's series;
// the number typed for a series that is not sequential; the confirmed
// values in the last order's row.
TEST_F(DialogosNotaSaida, ConfirmaDadosSomaEGravaNaUltimaLinha) {
  GravaIniCliente("Client", "SerieNota", "30");
  TKvClientDataSet Pedidos;
  Pedidos.FieldDefs = {{.Name = "CalcFK_SerieNota", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcNumeroNota", .DataType = TFieldType::ftString, .Size = 10},
                       {.Name = "CalcFK_TipoCalculoIcms", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcFK_TipoFrete", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcFK_EntidadeTransportadora", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcValorFrete", .DataType = TFieldType::ftFloat},
                       {.Name = "CalcValorSeguro", .DataType = TFieldType::ftFloat},
                       {.Name = "CalcValorDespAcessoria", .DataType = TFieldType::ftFloat},
                       {.Name = "CalcPesoBruto", .DataType = TFieldType::ftFloat},
                       {.Name = "CalcPesoLiquido", .DataType = TFieldType::ftFloat},
                       {.Name = "CalcTotalVolumes", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcEspecie", .DataType = TFieldType::ftString, .Size = 60},
                       {.Name = "CalcMarca", .DataType = TFieldType::ftString, .Size = 60},
                       {.Name = "CalcNumero", .DataType = TFieldType::ftString, .Size = 60},
                       {.Name = "CalcPlaca", .DataType = TFieldType::ftString, .Size = 8},
                       {.Name = "CalcUFPlaca", .DataType = TFieldType::ftString, .Size = 2}};
  Pedidos.CreateDataSet();
  // Frete is the amount and Frete_ the freight mode. Weights give 1.5 + 2 + 0 = 3.5, freight 10 +
  // 5.5 + 0 = 15.5 and volumes 2 + 3 + 1 = 6. "CAIXA " counts as a repeat of "Caixa" despite its
  // case and trailing space, so the kinds join as "Caixa/Palete". Mode 2 and ICMS 4 come from the
  // last row alone.
  const struct {
    const char* Especie;
    double Peso, Frete;
    int Volumes, Frete_, Icms;
  } Linhas[] = {{"Caixa", 1.5, 10, 2, 1, 1}, {"CAIXA ", 2, 5.5, 3, 1, 1}, {"Palete", 0, 0, 1, 2, 4}};
  for (const auto& L : Linhas) {
    Pedidos.Append();
    Pedidos.FieldByName("CalcEspecie").SetAsString(L.Especie);
    Pedidos.FieldByName("CalcPesoBruto").SetAsFloat(L.Peso);
    Pedidos.FieldByName("CalcValorFrete").SetAsFloat(L.Frete);
    Pedidos.FieldByName("CalcTotalVolumes").SetAsInteger(L.Volumes);
    Pedidos.FieldByName("CalcFK_TipoFrete").SetAsInteger(L.Frete_);
    Pedidos.FieldByName("CalcFK_TipoCalculoIcms").SetAsInteger(L.Icms);
    Pedidos.Post();
  }
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Dialogo = dynamic_cast<TConfirmaDadosNota&>(F);
    EXPECT_EQ(F.Caption(), "Confirma os dados  para Gerar a Nota Fiscal");
    // Every box whole inside the window.
    for (const TControl* Controle : F.Controls())
      EXPECT_LE(Controle->Left() + Controle->Width(), F.ClientWidth()) << Controle->Name();
    const TKvClientDataSet& C = Dialogo.cdsConfirmaDados;
    EXPECT_EQ(C.FieldByName("CalcEspecie").AsString(), "Caixa/Palete");
    EXPECT_DOUBLE_EQ(C.FieldByName("CalcPesoBruto").AsFloat(), 3.5);
    EXPECT_DOUBLE_EQ(C.FieldByName("CalcValorFrete").AsFloat(), 15.5);
    EXPECT_EQ(C.FieldByName("CalcTotalVolumes").AsInteger(), 6);
    EXPECT_EQ(C.FieldByName("CalcFK_TipoFrete").AsInteger(), 2);
    EXPECT_EQ(C.FieldByName("CalcFK_TipoCalculoIcms").AsInteger(), 4);
    EXPECT_EQ(C.FieldByName("CalcFK_Serie").AsInteger(), 30);
    EXPECT_FALSE(Dialogo.BtnFretePadrao->Enabled());
    // Series 30 is seeded with SEQUENCIAL 'N', so the number is left to the user.
    EXPECT_FALSE(Dialogo.DBEdNumeroNota->LeReadOnly());
    // Without the number it stays open.
    Clica(F, "BtnConfirma");
    EXPECT_EQ(F.ModalResult(), mrNone);
    Digita(*Dialogo.DBEdNumeroNota, "123");
    Digita(*Dialogo.DBEdMarca, "ACME");
    Clica(F, "BtnConfirma");
  });
  EXPECT_TRUE(AbreConfirmaDadosNota(nullptr, Pedidos));
  // The dialog's values go to the last row, so the cursor is put there rather than trusted to be
  // there.
  Pedidos.Last();
  EXPECT_EQ(Pedidos.FieldByName("CalcFK_SerieNota").AsInteger(), 30);
  EXPECT_EQ(Utf8::Apara(Pedidos.FieldByName("CalcNumeroNota").AsString()), "123");
  EXPECT_EQ(Pedidos.FieldByName("CalcMarca").AsString(), "ACME");
  EXPECT_EQ(Pedidos.FieldByName("CalcEspecie").AsString(), "Caixa/Palete");
  // This row's own weight was 0; it now holds the total. Summing the three rows again would give
  // 1.5 + 2 + 3.5 = 7, so the second opening below checks no sums.
  EXPECT_DOUBLE_EQ(Pedidos.FieldByName("CalcPesoBruto").AsFloat(), 3.5);
  Pedidos.First();
  // The first row never had a number, and staying null shows that the confirmation wrote to the
  // last row only.
  EXPECT_TRUE(Pedidos.FieldByName("CalcNumeroNota").IsNull());

  // A sequential series numbers itself; Esc answers false.
  GravaIniCliente("Client", "SerieNota", "31");
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Dialogo = dynamic_cast<TConfirmaDadosNota&>(F);
    // The last row now holds series 30, yet 31 is expected: the station's setting wins over what
    // the row carries.
    EXPECT_EQ(Dialogo.cdsConfirmaDados.FieldByName("CalcFK_Serie").AsInteger(), 31);
    EXPECT_TRUE(Dialogo.DBEdNumeroNota->LeReadOnly());
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  EXPECT_FALSE(AbreConfirmaDadosNota(nullptr, Pedidos));
}

}  // namespace
