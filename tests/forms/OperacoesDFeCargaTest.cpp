// The operations form's loading routines over the real module: the invoices
// saved through the invoice module, read back by key, by selection, and the
// correction letters and voided ranges of the fiscal registrations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Series 1 and 2 (model 55); customer 10 and carrier 11 with NF-e
// addresses; grid product 1 with batch 1; voided range 10 to 20 of series 1;
// contingency periods 1 (open) and 2 (closed).
const std::vector<std::string> CadastrosDasNotas = {
    "update or insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (900, '55') matching (PK)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL)"
    " values (1, 1, 900, 1, '1')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL)"
    " values (2, 1, 900, 2, '2')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FK_EMPRESAS) values (11, 11, 'TRANSPORTADORA', 1)",
    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
    " values (1, 10, 1, 'S', 'cliente@nfe')",
    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
    " values (2, 11, 1, 'S', 'transporte@nfe')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO) values (1, 1, 1, 'L-1', 10)",
    "insert into NFEINUTILIZADA (PK, FK_SERIENOTA, ANO, NOTAINICIAL, NOTAFINAL) values (1, 1, 2024, 10, 20)",
    "insert into CONTINGENCIANFE (PK, DATAENTRADA, JUSTIFICATIVA) values (1, date '2024-03-05', 'ABERTA')",
    "insert into CONTINGENCIANFE (PK, DATAENTRADA, DATASAIDA, JUSTIFICATIVA)"
    " values (2, date '2024-03-01', date '2024-03-02', 'FECHADA')",
};

// Letters 1 and 2 of invoice 1, the first with irregularities 5 and 22.
const std::vector<std::string> CartasDaNota = {
    "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE)"
    " values (1, 1, date '2024-03-06', 1)",
    "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE)"
    " values (2, 1, date '2024-03-07', 2)",
    "insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, DESCRICAO, RETIFICACAO)"
    " values (1, 1, 22, 'Cor', 'AZUL')",
    "insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, DESCRICAO, RETIFICACAO)"
    " values (2, 1, 5, '', 'CX')",
};

// One invoice to be saved. Serie is the series' key, Numero the invoice number and Status the text
// stored in STATUSNOTA; the initialisers below rely on this field order.
struct TNotaTeste {
  int Pk, Serie, Numero;
  TDateTime Emissao;
  const char* Status;
};

class OperacoesDFeCarga : public ::testing::Test {
protected:
  // The order is fixed: the registers first, then the connection to the invoice module that
  // GravaNota uses, then the invoices, and last the letters, which refer to invoice 1.
  void SetUp() override {
    Sessao.Executa(CadastrosDasNotas);
    // The module is reached as a child of the client's main connection, so both properties must be
    // set before the first dataset uses it.
    Modulo.ParentConnection = &DMClient()->SCGeralLoja;
    Modulo.ChildName = "DMCadNotaSaida";
    // Invoice 1 carries the carrier, an item with a product (batch movements
    // of launch order 1 and 2) and one without.
    GravaNota({1, 1, 100, EncodeDate(2024, 3, 5), "T"}, true);
    // The three differ so that each filter can be told apart: 1 and 3 share series 1, 2 is alone
    // in series 2, and 3 is the only one issued in April.
    GravaNota({2, 2, 101, EncodeDate(2024, 3, 10), "N"}, false);
    GravaNota({3, 1, 102, EncodeDate(2024, 4, 1), "C"}, false);
    Sessao.Executa(CartasDaNota);
  }

  // The invoice typed into the invoice module's nest and saved.
  void GravaNota(const TNotaTeste& N, bool ComItens) {
    TKvClientDataSet Nota;
    Nota.RemoteServer = &Modulo;
    Nota.ProviderName = "dspCadNotaSaida";
    // Brings the provider's parameters to the client; the ParamByName calls that follow need them.
    Nota.FetchParams();
    // The key of the invoice about to be created, so the dataset opens on the right structure with
    // no row of its own yet.
    Nota.Params.ParamByName("Pk").Value = TValor::Inteiro32(N.Pk);
    Nota.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(1);
    Nota.Params.ParamByName("cNotaServico").Value = TValor::Texto("N");
    Nota.Params.ParamByName("iUltimosDias").Value = TValor::Inteiro32(0);
    Nota.Params.ParamByName("iPkSerieNF").Value = TValor::Inteiro32(0);
    Nota.Abre();
    TKvClientDataSet Itens, Lotes;
    // Items hang from a field of the invoice and batches from a field of the item, so a row
    // appended to either belongs to the current row above it. Those fields are there only once the
    // invoice is open.
    Itens.SetDataSetField(&Nota.FieldByName("QItensNota"));
    Lotes.SetDataSetField(&Itens.FieldByName("QMovtoLoteProduto"));
    Nota.Append();
    Nota.FieldByName("PK").SetAsInteger(N.Pk);
    Nota.FieldByName("FK_EMPRESAS").SetAsInteger(1);
    Nota.FieldByName("FK_SERIENOTA").SetAsInteger(N.Serie);
    Nota.FieldByName("CODIGONOTA").SetAsInteger(N.Numero);
    Nota.FieldByName("FK_ENTIDADES").SetAsInteger(10);
    Nota.FieldByName("STATUSNOTA").SetAsString(N.Status);
    Nota.FieldByName("DATAEMISSAO").SetValue(TValor::Data(N.Emissao));
    if (ComItens) {
      Nota.FieldByName("FK_ENTIDADETRANSPORTADORA").SetAsInteger(11);
      Itens.Append();
      Itens.FieldByName("PK").SetAsInteger(11);
      Itens.FieldByName("CODITEM").SetAsInteger(1);
      Itens.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(1);
      Itens.FieldByName("DESCRICAOPRODUTO").SetAsString("PARAFUSO");
      // Posted before the batches are appended, so that item 11 is the current row they are
      // attached to.
      Itens.Post();
      for (int Ordem : {1, 2}) {
        Lotes.Append();
        Lotes.FieldByName("FK_LOTEPRODUTO").SetAsInteger(1);
        // The quantity repeats the launch order, so a test can tell from the quantity alone which
        // movement was loaded.
        Lotes.FieldByName("QUANTIDADE").SetAsInteger(Ordem);
        Lotes.FieldByName("ORDEMLANCAMENTO").SetAsInteger(Ordem);
        Lotes.FieldByName("ENTRADASAIDA").SetAsString("S");
        Lotes.Post();
      }
      // No FK_GRADEPRODUTOS here: this is the item the loading test expects to be left out.
      Itens.Append();
      Itens.FieldByName("PK").SetAsInteger(12);
      Itens.FieldByName("CODITEM").SetAsInteger(2);
      Itens.FieldByName("DESCRICAOPRODUTO").SetAsString("SERVICO SEM PRODUTO");
      Itens.Post();
    }
    Nota.Post();
    // Post only changes the client's copy; this sends it to the server. A failure is reported with
    // the server's message but ends only this helper, not the rest of the set-up.
    ASSERT_TRUE(Nota.GravaComTransacao()) << Nota.UltimoErro();
  }

  // The values of a column of every row, blank-separated.
  static std::string Coluna(TClientDataSet& D, const char* Campo) {
    std::string R;
    // Walks the dataset to its end and leaves the cursor there, so callers go back with First()
    // before relying on the current row. An empty dataset gives an empty text.
    for (D.First(); !D.Eof(); D.Next()) R += (R.empty() ? "" : " ") + D.FieldByName(Campo).AsString();
    return R;
  }

  // Destroyed in reverse order: the form goes before its owner, and both before the connection and
  // the session they use.
  TSessaoTelas Sessao;
  TKvSharedConnection Modulo;
  TForm Dono{nullptr};
  TOperacoesDFe Form{&Dono};
};

}  // namespace

TEST_F(OperacoesDFeCarga, AbreNotaFiscalComOsDetalhes) {
  Form.AbreNotaFiscal(1);
  EXPECT_EQ(Form.cdsEmpresa.RecordCount(), 1);
  EXPECT_EQ(Coluna(Form.cdsNotas, "CODIGONOTA"), "100");
  // Coluna left the cursor at the end; the details follow the current invoice, so it is put back
  // on the row first. The same is done for the items below.
  Form.cdsNotas.First();
  // The invoice was saved with items 1 and 2, but item 2 has no product and is not loaded.
  EXPECT_EQ(Coluna(Form.cdsItensNF, "CODITEM"), "1");
  Form.cdsItensNF.First();
  // Two movements were saved, of quantities 1 and 2; only the one of launch order 1 comes back.
  EXPECT_EQ(Coluna(Form.cdsMovtoLoteProduto, "QUANTIDADE"), "1");
  EXPECT_EQ(Coluna(Form.cdsEmailsNFe, "ENDERECOINTERNET"), "cliente@nfe transporte@nfe");
  // Period 2 has an exit date and is left out.
  EXPECT_EQ(Coluna(Form.cdsContingenciaNFe, "JUSTIFICATIVA"), "ABERTA");

  // Opened on the same form to show that the second invoice replaces the first and that none of
  // its items linger.
  Form.AbreNotaFiscal(2);
  EXPECT_EQ(Coluna(Form.cdsNotas, "CODIGONOTA"), "101");
  EXPECT_EQ(Form.cdsItensNF.RecordCount(), 0);
}

TEST_F(OperacoesDFeCarga, AbreNotasSelecionadas) {
  const TDateTime Marco1 = EncodeDate(2024, 3, 1), Marco31 = EncodeDate(2024, 3, 31), Abril30 = EncodeDate(2024, 4, 30);
  // A series of 0 means any series and a final number of 0 means no upper limit. In the second
  // case, series 1 from 101 on leaves only number 102, key 3, since 101 belongs to series 2; in
  // the third, the limit of 101 keeps 100 and drops 102, so the key is 1.
  const struct {
    const char* Nome;
    int Serie, NotaInicial;
    TDateTime DataInicial, DataFinal;
    int NotaFinal;
    const char* Chaves;
  } Casos[] = {
      {"todas as séries do período", 0, 0, Marco1, Marco31, 0, "1 2"},
      {"a série sem último número", 1, 101, Marco1, Abril30, 0, "3"},
      {"a série até um número", 1, 100, Marco1, Abril30, 101, "1"},
      {"fora do período", 1, 100, EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 31), 0, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Form.AbreNotasSelecionadas(C.Serie, C.NotaInicial, C.DataInicial, C.DataFinal, C.NotaFinal);
    EXPECT_EQ(Coluna(Form.cdsNFsTransmitir, "PK"), C.Chaves);
    // The open contingency period is loaded whatever the selection, even when no invoice matches.
    EXPECT_EQ(Coluna(Form.cdsContingenciaNFe, "PK"), "1");
  }
}

TEST_F(OperacoesDFeCarga, AbreCartaCorrecaoPelaCartaOuPelaNota) {
  // The first argument is the letter's key and the second the invoice's; 0 marks the one not used.
  Form.AbreCartaCorrecao(1, 0);
  EXPECT_EQ(Form.cdsEmpresa.RecordCount(), 1);
  EXPECT_EQ(Coluna(Form.cdsCartaCorrecao, "NUMEROSEQUENCIACCE"), "1");
  Form.cdsCartaCorrecao.First();
  // Irregularity 22 was inserted first, with the lower key, so "5 22" shows that the rows come
  // ordered by code.
  EXPECT_EQ(Coluna(Form.cdsIrregularidades, "CODIGO"), "5 22");
  EXPECT_EQ(Coluna(Form.cdsEmailsCCe, "ENDERECOINTERNET"), "cliente@nfe transporte@nfe");
  EXPECT_EQ(Form.cdsCartaCorrecao.FieldByName("CODIGONOTA").AsString(), "100");

  // By invoice, both letters come back, in the order of their sequence numbers.
  Form.AbreCartaCorrecao(0, 1);
  EXPECT_EQ(Coluna(Form.cdsCartaCorrecao, "NUMEROSEQUENCIACCE"), "1 2");
}

TEST_F(OperacoesDFeCarga, AbreInutilizacaoDaFaixaExata) {
  const struct {
    int Inicial, Final;
    const char* Chaves;
  } Casos[] = {{10, 20, "1"}, {10, 21, ""}, {9, 20, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Inicial) + "-" + std::to_string(C.Final));
    Form.AbreInutilizacao(1, C.Inicial, C.Final);
    EXPECT_EQ(Coluna(Form.cdsInutilizaNFe, "PK"), C.Chaves);
    // An empty expected key means no row, hence no model either; otherwise the model is the 55
    // reached through the range's series.
    EXPECT_EQ(Coluna(Form.cdsInutilizaNFe, "CODIGOMODELODF"), *C.Chaves ? "55" : "");
  }
}

// The company's contingency settings take the current company before they
// open, and a change is stored.
TEST_F(OperacoesDFeCarga, ConfiguracaoDaEmpresaAtual) {
  // Matches on the company, so an existing row is updated, its key included, and the 7 expected
  // below holds in both cases.
  Sessao.Executa({"update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, CONTINGENCIAFEDERALSCAN)"
                  " values (7, 1, 'N') matching (FK_EMPRESAS)"});
  // Opened again so that it reads the row just written.
  Form.cdsConfigNFe.Reabre();
  ASSERT_EQ(Coluna(Form.cdsConfigNFe, "PK"), "7");
  Form.cdsConfigNFe.Edit();
  Form.cdsConfigNFe.FieldByName("CONTINGENCIAFEDERALSCAN").SetAsString("S");
  Form.cdsConfigNFe.Post();
  // Post keeps the change in the client; it reaches the table only here, which is why the check
  // reads it back through the session and not from this dataset.
  ASSERT_TRUE(Form.cdsConfigNFe.GravaComTransacao()) << Form.cdsConfigNFe.UltimoErro();
  EXPECT_EQ(Sessao.Valor("select CONTINGENCIAFEDERALSCAN from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1"), "S");
}
