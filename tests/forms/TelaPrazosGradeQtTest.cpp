// The delivery schedule with three lines and the grid selection with its
// variants, drawn offscreen by the Qt renderer into PNG files to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/ManPrazosEntrega.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Draws a form that is already showing into the output folder and reads the picture back. ASSERT
// returns from this helper alone, so after a failure here the calling test still goes on to close
// its form.
void ConfereImagem(TRenderizadorQt& Renderizador, TCustomForm& Form, const char* Nome) {
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/" + Nome;
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Form, Arquivo));
  const QImage Imagem(QString::fromStdString(Arquivo));
  ASSERT_FALSE(Imagem.isNull());
  // The picture has to fit a 1366 x 768 screen; a form that grows beyond that in either direction
  // fails here.
  EXPECT_LE(Imagem.width(), 1366);
  EXPECT_LE(Imagem.height(), 768);
}

// Runs two independent forms one after the other with the same renderer and session: first the
// schedule fed from a dataset in memory, then the grid selection fed from the product rows.
TEST(TelaPrazosGradeQt, PrazosEGradeEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // Both exit types are needed because the schedule lines use 1 and 2. The three variants 31 to 33
  // all hang from product 21, which is therefore inserted before them.
  Sessao.Executa({
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, USACONFIRMACAOENTREGA, CASASDECIMAISQTDESAIDA,"
      " CASASDECIMAISVALORES) values (1, 1, 'S', 2, 2) matching (FK_EMPRESAS)",
      "insert into TIPOSAIDAPRODUTO (PK, CODIGO, DESCRICAO) values (1, 1, 'ENTREGA NORMAL')",
      "insert into TIPOSAIDAPRODUTO (PK, CODIGO, DESCRICAO) values (2, 2, 'RETIRA NO BALCÃO')",
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'CAM', 'CAMISA',"
      " 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'CAM-P',"
      " 'CAMISA PEQUENA', 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 21, 'CAM-M',"
      " 'CAMISA MÉDIA', 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (33, 21, 'CAM-G',"
      " 'CAMISA GRANDE', 'S')",
  });
  // Placed after the inserts so that the decimal places and the delivery setting written above are
  // in force before either form is built.
  RecarregaConfiguracaoLoja();

  TKvClientDataSet Prazos;
  Prazos.FieldDefs = {{.Name = "CodigoEntrega", .DataType = TFieldType::ftInteger},
                      {.Name = "QuantidadePrevista", .DataType = TFieldType::ftFloat},
                      {.Name = "DataPrevista", .DataType = TFieldType::ftDate},
                      {.Name = "FK_TipoSaidaProduto", .DataType = TFieldType::ftInteger}};
  // Creates the empty dataset in memory from the field definitions, so it has to follow them and
  // precede the first Append.
  Prazos.CreateDataSet();
  // The quantities add up to exactly 100, the total handed to the dialog: 33.3333 + 33.3333 +
  // 33.3334. The last line carries the rounding remainder. The dates are three Mondays in a row,
  // so none falls on a weekend.
  const struct {
    double Quantidade;
    const char* Data;
    int Tipo;
  } Linhas[] = {{33.3333, "10/03/2025", 1}, {33.3333, "17/03/2025", 2}, {33.3334, "24/03/2025", 1}};
  for (int I = 0; I < 3; ++I) {
    Prazos.Append();
    Prazos.FieldByName("CodigoEntrega").SetAsInteger(I + 1);
    Prazos.FieldByName("QuantidadePrevista").SetAsFloat(Linhas[I].Quantidade);
    // The text is read day first, as 17/03/2025 shows.
    Prazos.FieldByName("DataPrevista").SetAsString(Linhas[I].Data);
    Prazos.FieldByName("FK_TipoSaidaProduto").SetAsInteger(Linhas[I].Tipo);
    Prazos.Post();
  }
  // The field names given here must be spelled as in the definitions of Prazos. The mask's four
  // decimals are what the thirds of 100 need to show without loss.
  TManPrazosEntrega Dialogo(nullptr, {.CampoNumero = "CodigoEntrega",
                                      .CampoData = "DataPrevista",
                                      .CampoQuantidade = "QuantidadePrevista",
                                      .Quantidade = 100,
                                      .Mascara = MascaraNumerica(14, 4),
                                      .DataEmissao = EncodeDate(2025, 3, 3),
                                      .Sabado = "N",
                                      .Domingo = "N",
                                      .Tipo = "S",
                                      .CampoTipoSaida = "FK_TipoSaidaProduto"});
  // Called before Show so that the window is drawn with its three lines already in place.
  Dialogo.CarregaLinhas(Prazos);
  Dialogo.Show();
  EXPECT_EQ(Dialogo.Linhas(), 3u);
  ConfereImagem(Renderizador, Dialogo, "PrazosEntrega.png");
  Dialogo.Close();

  // Declared before the form that receives it, so it is destroyed after that form.
  TKvClientDataSet Selecao;
  CriaSelecaoGrade(Selecao);
  // The closing 21 is the key of the product seeded above, and its three variants are the three
  // records expected below.
  TSelQtdesGradeProdutos Grade(nullptr, Selecao, -2, 0, false, "S", 0, EncodeDate(2025, 3, 3), nullptr, false, false,
                               21);
  Grade.Show();
  EXPECT_EQ(Grade.cdsSelQtdeGradeProduto.RecordCount(), 3);
  ConfereImagem(Renderizador, Grade, "SelQtdesGradeProdutos.png");
  Grade.Close();
}

}  // namespace
