// The pending correction letters over the server: only the current
// company's NF-e letters without protocol, each opening on the
// correction-letter form.
#include <gtest/gtest.h>

#include <string>

#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/ConCartaCorrecao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Letters 1 (no protocol) and 3 (blank protocol) of company 1's NF-e
// series; 2 with a protocol; 4 of a model-01 series; 5 of company 9.
TEST(ConCartaCorrecao, SoAsSemProtocoloDaEmpresa) {
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Series 1 and 3 carry document model 26 and series 2 carries model 1. Each letter to be left
  // out fails for a single reason: letter 2 has a protocol, letter 4 hangs on the series of the
  // other model, letter 5 on company 9.
  Sessao.Executa({
      "insert into EMPRESAS (PK, CODIGO, NOME) values (9, 9, 'OUTRA')",
      "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (1, 1, 1, 26)",
      "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (2, 1, 2, 1)",
      "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (3, 9, 3, 26)",
      "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_SERIENOTA, NOMECLIENTE) values (1, 101, 1, 1, 'ANA')",
      "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_SERIENOTA, NOMECLIENTE) values (2, 102, 1, 2, 'BIA')",
      "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_SERIENOTA, NOMECLIENTE) values (3, 103, 9, 3, 'CAU')",
      "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE) values (1, 1, '2026-03-01', 1)",
      "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE, PROTOCOLOCCE)"
      " values (2, 1, '2026-03-02', 2, '135260000001')",
      "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE, PROTOCOLOCCE)"
      " values (3, 1, '2026-03-03', 3, ' ')",
      "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE) values (4, 2, '2026-03-04', 1)",
      "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE) values (5, 3, '2026-03-05', 1)",
  });
  std::string Cartas;
  int Aberta = 0;
  // Both handlers are registered before the routine runs. This one takes the query; the next takes
  // the form that the button click opens from inside this handler. The casts are to references, so
  // a form of another class throws instead of being read wrongly.
  Janelas.QuandoAbrir([&Cartas](TCustomForm& F) {
    auto& Form = dynamic_cast<TConCartaCorrecao&>(F);
    TKvClientDataSet& D = Form.cdsCartaCorrecao;
    for (D.First(); !D.Eof(); D.Next())
      Cartas += D.FieldByName("CODIGONOTA").AsString() + "/" + D.FieldByName("NUMEROSEQUENCIACCE").AsString() + " ";
    // The loop leaves the cursor past the last letter. Going back to the first makes the button
    // act on letter 1, the key expected in Aberta.
    D.First();
    Form.BtnCartaCorrecao->Click();
    F.Close();
  });
  Janelas.QuandoAbrir([&Aberta](TCustomForm& F) {
    Aberta = dynamic_cast<TTelaGenerica&>(F).DataSet().FieldByName("PK").AsInteger();
    F.Close();
  });
  AbreRotina("AbreConCartaCorrecao", nullptr, {});
  // Each letter is written as invoice number and sequence, so letters 1 and 3 of invoice 101 give
  // "101/1 101/3 ". The blank in letter 3's protocol counts as no protocol.
  EXPECT_EQ(Cartas, "101/1 101/3 ");
  // The chosen letter on the correction-letter form.
  EXPECT_TRUE(Roteiro.Textos().empty());
  // Aberta starts at 0, so a second form that did not open would fail here too.
  EXPECT_EQ(Aberta, 1);
}

}  // namespace
