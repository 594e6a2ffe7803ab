/*
 * Pins how the SQL of labels and reports is cut down to the columns a layout uses, which
 * user-written selects are accepted, and the text form of the layout, form and row requests. The
 * select builder and the select check take SQL text and give back a new select or throw, so no
 * database is opened. The request tests encode a structure and decode a text, then feed malformed
 * texts to the decoder and expect an exception. The tests share just the sample select and can run
 * in any order.
 */
#include "server/modules/lib/DadosLayouts.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/data/PedidoLayout.h"

namespace {

// Mixes a renamed column, plain ones and an expression with parentheses, so a column has to be
// found by its result name: COR picks Upper(P.Cor) as Cor.
const std::string SqlTipo =
    "Select P.Pk, P.Codigo as CodigoProduto, P.Descricao, P.Preco, Upper(P.Cor) as Cor\r\n"
    "From Produtos P where P.Pk = :iPk";

TEST(DadosLayouts, SelectSoComAsColunasUsadas) {
  // Each entry supplies the parts of one subselect: 11 becomes FK_CamposMD = 11, type 1 with size
  // 20 becomes a cast of Caracter to VarChar(20), and P with FK_Produtos becomes P.Pk =
  // MD.FK_Produtos. Types 2 and 3 read Numerico and Data without a cast. The field COR shares its
  // name with a column of the select, and only the MD_ prefix tells them apart.
  const std::vector<TCampoMDLayout> MD = {
      {11, "COR", 1, 20, "ValoresMDProdutos", "P", "FK_Produtos"},
      {12, "Peso", 2, 0, "ValoresMDProdutos", "P", "FK_Produtos"},
      {13, "Validade", 3, 0, "ValoresMDProdutos", "P", "FK_Produtos"},
  };
  struct Caso {
    const char* Nome;
    std::vector<std::string> Usados;
    std::string Esperado;
  };
  const Caso Casos[] = {
      {"colunas e ordenação, sem repetir",
       {"CODIGOPRODUTO", "COR"},
       "Select P.Codigo as CodigoProduto,\r\nUpper(P.Cor) as Cor From Produtos P where P.Pk = :iPk"},
      {"campos do usuário pelos seus tipos; desconhecido fora",
       {"MD_COR", "MD_PESO", "MD_VALIDADE", "MD_NADA"},
       "Select (Select Cast(MD.Caracter as VarChar(20)) From ValoresMDProdutos MD where MD.FK_CamposMD = 11 and "
       "P.Pk = MD.FK_Produtos) as MD_COR,\r\n"
       "(Select MD.Numerico From ValoresMDProdutos MD where MD.FK_CamposMD = 12 and P.Pk = MD.FK_Produtos) as "
       "MD_PESO,\r\n"
       "(Select MD.Data From ValoresMDProdutos MD where MD.FK_CamposMD = 13 and P.Pk = MD.FK_Produtos) as "
       "MD_VALIDADE From Produtos P where P.Pk = :iPk"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(SelectComCampos(SqlTipo, C.Usados, MD, MensagemEtiquetaSemCampos), C.Esperado);
  }
  // When none of the names asked for is found there is no column left to select, so the call
  // throws with the message its caller passed in.
  try {
    SelectComCampos(SqlTipo, {"QUANTIDADE", "MD_NADA"}, MD, MensagemEtiquetaSemCampos);
    FAIL() << "sem falha";
  } catch (const std::runtime_error& E) {
    EXPECT_STREQ(E.what(), "Nenhum campo referenciado na configuração desta etiqueta.");
  }
}

// X is B in the first part and D in the second; filtering each part by its own result names keeps
// the column counts equal, as a union requires.
TEST(DadosLayouts, CadaParteDaUniaoComAsSuasColunas) {
  EXPECT_EQ(
      SelectComCampos("select A, B as X from T union all select C, D as X from U", {"X"}, {}, MensagemLayoutSemCampos),
      "select B as X from T  UNION ALL  select D as X from U");
  EXPECT_THROW(SelectComCampos("select A from T", {"Z"}, {}, MensagemLayoutSemCampos), std::runtime_error);
}

// An empty message means accepted. Words inside literals and comments don't count, one final
// semicolon is allowed, and RDB$DATABASE is the system table that passes. A refusal names the
// first offending word in capitals, even when it was quoted or in lower case. NEXT and VALUE as
// plain columns pass, while next value for is refused.
TEST(DadosLayouts, SoUmSelectSemNomesDoSistema) {
  const struct {
    const char* Sql;
    std::string Mensagem;
  } Casos[] = {
      {"select PK from PEDIDOVENDA", ""},
      {"with X as (select 1 as A from RDB$DATABASE) select A from X", ""},
      {"select 'RDB$RELATIONS; execute' as T from PEDIDOVENDA -- rdb$set_context\n", ""},
      {"select PK from PEDIDOVENDA;", ""},
      {"execute block returns (A integer) as begin A = 1; suspend; end", MensagemSoUmSelect},
      {"update PEDIDOVENDA set OBSERVACAO = 'x'", MensagemSoUmSelect},
      {"select PK from PEDIDOVENDA; delete from PEDIDOVENDA", MensagemSoUmSelect},
      {"select rdb$set_context('USER_SESSION', 'X', 1) from PEDIDOVENDA",
       MensagemSelectComNomeDoSistema("RDB$SET_CONTEXT")},
      {"select RDB$RELATION_NAME from RDB$RELATIONS", MensagemSelectComNomeDoSistema("RDB$RELATION_NAME")},
      {"select * from \"MON$ATTACHMENTS\"", MensagemSelectComNomeDoSistema("MON$ATTACHMENTS")},
      {"select * from sec$users", MensagemSelectComNomeDoSistema("SEC$USERS")},
      {"select gen_id(G_PEDIDOVENDA, 1000) from RDB$DATABASE", MensagemSelectComNomeDoSistema("GEN_ID")},
      {"select next value for G_PEDIDOVENDA from RDB$DATABASE", MensagemSelectComNomeDoSistema("VALUE")},
      {"select NEXT, VALUE from PEDIDOVENDA", ""},
      {"select (select 1 from PEDIDOVENDA where exists (execute statement 'x')) from PEDIDOVENDA", MensagemSoUmSelect},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Sql);
    std::string Erro;
    try {
      ConfereSelectUsuario(C.Sql);
    } catch (const std::runtime_error& E) {
      Erro = E.what();
    }
    // Erro stays empty when nothing was thrown, so this one comparison covers both the accepted
    // and the refused cases.
    EXPECT_EQ(Erro, C.Mensagem);
  }
}

TEST(PedidoLayout, SoNomesEChaves) {
  // Encoding trims and capitalises the names and drops X;Y and A B, which would break the
  // separators or the name rule.
  EXPECT_EQ(CodificaPedidoLayout({TTipoLayout::Relatorio, 12, {"nome", " Valor ", "MD_COR", "X;Y", "A B"}}),
            "Relatorio;12;NOME,VALOR,MD_COR");
  const TPedidoLayout P = DecodificaPedidoLayout("Etiqueta;7;PK,MD_COR");
  EXPECT_EQ(P.Tipo, TTipoLayout::Etiqueta);
  EXPECT_EQ(P.Chave, 7);
  EXPECT_EQ(P.Campos, (std::vector<std::string>{"PK", "MD_COR"}));
  EXPECT_TRUE(DecodificaPedidoLayout("TipoEtiqueta;3;").Campos.empty());
  // Decoding drops nothing: one bad part refuses the whole text. An empty field list is valid, but
  // an empty key, a trailing comma or a lower-case type is not, nor is 9999999999, which exceeds a
  // 32-bit integer.
  for (const char* Texto :
       {"select * from USUARIOS", "Relatorio;1;PK from USUARIOS", "Relatorio;-1;", "Relatorio;1;PK;X", "Outro;1;",
        "Relatorio;;PK", "Relatorio;1;PK,", "relatorio;1;", "Relatorio;1;(select 1)", "Relatorio;9999999999;"}) {
    SCOPED_TRACE(Texto);
    try {
      DecodificaPedidoLayout(Texto);
      // Non-fatal, so the remaining texts are still tried after one is wrongly accepted.
      ADD_FAILURE() << "aceito";
    } catch (const std::runtime_error& E) {
      EXPECT_STREQ(E.what(), MensagemPedidoLayoutInvalido);
    }
  }
}

TEST(PedidoLayout, FormularioSoComTresChaves) {
  EXPECT_EQ(CodificaPedidoFormulario({1, 20, 300}), "Formulario;1;20;300");
  const TPedidoFormulario P = DecodificaPedidoFormulario("Formulario;100;81;2");
  EXPECT_EQ(P.Tabela, 100);
  EXPECT_EQ(P.Area, 81);
  EXPECT_EQ(P.Documento, 2);
  for (const char* Texto :
       {"select * from PEDIDOVENDA", "Formulario;1;2", "Formulario;1;2;3;4", "Formulario;1;2;-3", "formulario;1;2;3",
        "Formulario;1;;3", "Formulario;1;2;3 or 1=1", "Relatorio;1;2;3", "Formulario;1;2;9999999999"}) {
    SCOPED_TRACE(Texto);
    try {
      DecodificaPedidoFormulario(Texto);
      ADD_FAILURE() << "aceito";
    } catch (const std::runtime_error& E) {
      EXPECT_STREQ(E.what(), MensagemPedidoLayoutInvalido);
    }
  }
}

// Bars part the four sections and semicolons the names within one. Both lists may be empty, but
// their bars must stay: EMPRESAS|||T decodes, EMPRESAS|| does not. The scope is exactly one known
// letter, so X and TT are refused.
TEST(PedidoLayout, LinhasPorValoresSoComNomes) {
  const std::string Texto =
      CodificaPedidoLinha({"entidades", {"cnpj", " Cliente "}, {"CODIGO", "nome"}, TEscopoLinha::Grupo});
  EXPECT_EQ(Texto, "ENTIDADES|CNPJ;CLIENTE|CODIGO;NOME|G");
  const TPedidoLinha P = DecodificaPedidoLinha(Texto);
  EXPECT_EQ(P.Tabela, "ENTIDADES");
  EXPECT_EQ(P.Iguais, (std::vector<std::string>{"CNPJ", "CLIENTE"}));
  EXPECT_EQ(P.Campos, (std::vector<std::string>{"CODIGO", "NOME"}));
  EXPECT_EQ(P.Escopo, TEscopoLinha::Grupo);
  EXPECT_TRUE(DecodificaPedidoLinha("EMPRESAS|||T").Iguais.empty());
  for (const char* T : {"EMPRESAS||", "EMPRESAS|||X", "|PK||T", "EMPRESAS|PK;||T", "EMPRESAS|PK||TT",
                        "EMPRESAS E, USUARIOS U|||T", "EMPRESAS|||T|"}) {
    SCOPED_TRACE(T);
    EXPECT_THROW(DecodificaPedidoLinha(T), std::runtime_error);
  }
}

}  // namespace
