/*
 * Supplies the tests with one screen definition and the database rows that screen reads. The
 * definition links a master dataset to one detail whose rows arrive as a nested field of the
 * layout, and an event gives each new detail row its starting height. PreparaItens is to run
 * before the screen opens, since it writes the layout, the form row and the area kinds straight to
 * the tables.
 */
#include "tests/forms/TelaItensTeste.h"

#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

#include <string>
#include <vector>

const DefinicaoTela& TelaItensTeste() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for every screen made from it.
  static const DefinicaoTela Tela{
      .Classe = "TCadLayoutsTeste",
      .Caption = "Layouts",
      .Rotina = "AbreCadLayoutsTeste",
      .Modulo = "DMLib",
      .Provedor = "dspCadConfigRelatorios",
      .DataSet = "cdsLayout",
      .Barra = {.Generator = "G_LAYOUTSCUSTOMIZADOS", .CampoChave = "Codigo"},
      .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 4},
                 {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 40, .Obrigatorio = true}},
      .Detalhes = {{.Nome = "Areas",
                    .Caption = "Áreas",
                    .DataSet = "cdsAreas",
                    .CampoAninhado = "qAreasRelatorio",
                    .Generator = "G_AREASRELATORIO",
                    .CampoNumeracao = "Codigo",
                    .CampoChave = "Fk_TipoAreaRelatorio",
                    .Campos = {{.Campo = "Codigo", .Caption = "Ordem", .Tipo = TTipoCampo::Numero, .Digitos = 3},
                               {.Campo = "Fk_TipoAreaRelatorio", .Caption = "Tipo de área",
                                .Tipo = TTipoCampo::Numero, .Digitos = 4},
                               {.Campo = "AlturaLinha", .Caption = "Altura da linha", .Tipo = TTipoCampo::Numero,
                                .Digitos = 3, .MesmaLinha = true},
                               {.Campo = "InibeSeCamposVazios", .Caption = "Inibe se os campos estiverem vazios",
                                .Tipo = TTipoCampo::SimNao}},
                    .Colunas = {{.Campo = "Codigo", .Titulo = "Ordem", .Largura = 5, .SoLeitura = true},
                                {.Campo = "Fk_TipoAreaRelatorio", .Titulo = "Tipo de área", .Largura = 12},
                                {.Campo = "AlturaLinha", .Titulo = "Altura", .Largura = 8}}}},
      .Eventos = {{"cdsAreas", "AfterInsert",
                   [](TTelaGenerica& T) { T.DataSetPorNome("cdsAreas")->FieldByName("AlturaLinha").SetAsInteger(12); }}},
  };
  return Tela;
}

// Areas is meant to stay within 0 to 9: zero leaves the layout without items, and a tenth area
// would name a kind that is not seeded here.
void PreparaItens(TSessaoTelas& Sessao, int Areas) {
  // The delete comes first because the layout is then inserted with the fixed key 1, which a row
  // left by an earlier test could already hold.
  std::vector<std::string> C{
      "delete from LAYOUTSCUSTOMIZADOS",
      "update or insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (9398, 2, 'CadLayoutsTeste') matching (PK)",
      "insert into LAYOUTSCUSTOMIZADOS (PK, CODIGO, DESCRICAO) values (1, 1, 'Layout')",
  };
  // With no matching clause Firebird compares by primary key, so kinds already stored are
  // overwritten instead of failing as duplicates.
  for (int I = 1; I <= 9; ++I)
    C.push_back("update or insert into TIPOAREARELATORIO (PK, DESCRICAO) values (" + std::to_string(I) + ", 'Tipo')");
  for (int I = 1; I <= Areas; ++I) {
    const std::string N = std::to_string(I);
    // The digits are joined as text, not added: for I = 3 the key is 103, the code and kind are 3
    // and the height is 30.
    C.push_back("insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA)"
                " values (10" + N + ", 1, " + N + ", " + N + ", " + N + "0)");
  }
  Sessao.Executa(C);
}
