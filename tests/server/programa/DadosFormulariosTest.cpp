// The rows of form layouts, attacked by a protocol client of the test's own:
// catalogue tables and areas of other layouts, stored selects that run
// more than one select or name system tables, user fields over system
// tables, and documents and parent rows of another company. Each refusal
// names its reason, and the administrator reads back every row as it was.
#include <gtest/gtest.h>

#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Params.h"
#include "platform/data/PedidoLayout.h"
#include "platform/data/Recusas.h"
#include "platform/net/Protocolo.h"
#include "server/core/DefinicaoModulo.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/impressao/DadosFormularios.h"
#include "server/modules/lib/DadosLayouts.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

// Its own names: the unity build joins it to other tests.
namespace DadosFormulariosTeste {

constexpr const char* Senha = "Formularios1";

// COMUM (70): companies 1 and 2; UMA (71): company 2 alone. Orders 1
// (company 1) and 2 (company 2); layout 80 of orders with area 81 placing
// the order's total and four user fields; layout 90 of invoices with area 91.
// Catalogue tables of orders: 180 to 182 with hostile selects, 183 a child
// of the order's root 100 by its key, 184 to 186 user fields' tables, 187
// a root that writes through a procedure and 188 its child.
void CriaDados(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  const std::string Hash = HashSenhaUsuario(Senha, 1000);
  std::vector<std::string> C = {
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ) values (2, 2, 'Filial', 'Filial')",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, DATAEMISSAO, TOTALLIQUIDO) values (1, 1, '2026-03-05', 500)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, DATAEMISSAO, TOTALLIQUIDO) values (2, 2, '2026-03-06', 200)",
      "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, CODIGO) values (80, 1, 5, 80)",
      "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, CODIGO) values (90, 1, 4, 90)",
      "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP) values (81, 80, 1)",
      "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP) values (91, 90, 1)",
      "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS)"
      " select 1, 81, PK from CAMPOSFORMULARIODISPONIVEIS where FK_TABELASDISPONIVEIS = 100"
      " and NOMEINTERNO = 'P.TOTALLIQUIDO'",
      "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, SELECTBASICO) values"
      " (180, 180, 5, 'N', 'BLOCO', 'execute block returns (A integer) as begin A = 1; suspend; end')",
      "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, SELECTBASICO) values"
      " (181, 181, 5, 'N', 'GRAVA', 'update PEDIDOVENDA set TOTALLIQUIDO = 0 where PK = :PkFormularioPai')",
      "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, SELECTBASICO) values"
      " (182, 182, 5, 'N', 'SISTEMA', 'select R.RDB$RELATION_NAME, <Campos> from RDB$RELATIONS R')",
      "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO,"
      " SELECTBASICO) values (183, 183, 5, 100, 'N', 'MESMO', 'select X.TOTALLIQUIDO from PEDIDOVENDA X where X.PK = :PK')",
      "create procedure P_GRAVA_FORMULARIO returns (PK integer) as begin"
      " update PEDIDOVENDA set TOTALLIQUIDO = 0 where PK = 2; PK = 2; suspend; end",
      "grant execute on procedure P_GRAVA_FORMULARIO to public",
      "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, SELECTBASICO) values"
      " (187, 187, 5, 'N', 'PROCEDIMENTO', 'select PK from P_GRAVA_FORMULARIO')",
      "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO,"
      " SELECTBASICO) values (188, 188, 5, 187, 'N', 'DO', 'select X.TOTALLIQUIDO from PEDIDOVENDA X where X.PK = :PK')",
  };
  // User fields: one over a system table, one over a column its table lacks,
  // one whose name is a text of SQL.
  const std::tuple<int, const char*, const char*, const char*> MD[] = {
      {184, "RDB$RELATIONS", "RDB$RELATION_ID", "VALOR"},
      {185, "PEDIDOVENDA", "NAOEXISTE", "VALOR"},
      {186, "PEDIDOVENDA", "PK", "A) as X, (select 1"},
  };
  for (const auto& [Pk, Tabela, Fk, Nome] : MD) {
    const std::string P = std::to_string(Pk);
    C.push_back("insert into FINALIDADECAMPOSMD (PK, NOMETABELAMD, NOMETABELAPAI, NOMEFKPAI) values (" + P + ", '" +
                Tabela + "', 'P', '" + Fk + "')");
    C.push_back("insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_TIPOCAMPO, NOMECAMPO, CRIA) values (" + P + ", " +
                P + ", 2, '" + Nome + "', 'S')");
    C.push_back("insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSMD) values (" + P +
                ", 81, " + P + ")");
    C.push_back(
        "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO,"
        " FK_FINALIDADECAMPOSMD, SELECTBASICO) values (" +
        P + ", " + P + ", 5, 'N', 'MD', " + P +
        ", 'select <Campos> from PEDIDOVENDA P where P.PK = :PkFormularioPai')");
  }
  for (const auto& [Pk, Nome, Empresa] : {std::tuple{70, "COMUM", 1}, {71, "UMA", 2}}) {
    const std::string P = std::to_string(Pk), U = std::to_string(100 + Pk);
    C.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + P + ", " + U +
                ", '" + Nome + "', '" + Hash + "', 'N')");
    C.push_back("insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + U + ", 2, " + P +
                ", 'S')");
    C.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + U + ", " +
                std::to_string(Empresa) + ", " + P + ")");
  }
  C.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (270, 2, 70)");
  Executa(B.Banco, C);
}

struct TCliente {
  TCliente(const TServidorTeste& Servidor, const std::string& Usuario) : Conexao(Servidor.Conecta()) {
    if (!Conexao->Login(Usuario, Senha)) throw std::runtime_error("login de teste recusado: " + Usuario);
    Impressao.ParentConnection = Conexao.get();
    Impressao.ChildName = "DMImpressaoFormularios";
  }
  // The server's refusal of the read; "" when it answered (the rows in Pacote).
  std::string Le(const std::string& Pedido, const TParams& Params = {}) {
    try {
      Pacote = DecodificaPacote(Impressao.AS_GetRecords("dspDadosFormulario", -1, false, Pedido, Params));
    } catch (const EErroServidor& E) {
      return E.what();
    }
    return "";
  }
  std::string Formulario(int Tabela, int Area, int Documento, const TParams& Params = {}) {
    return Le(CodificaPedidoFormulario({Tabela, Area, Documento}), Params);
  }
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Impressao;
  TPacoteDados Pacote;
};

TParams Parametro(const char* Nome, int Valor) {
  TParams P;
  P.CreateParam(TFieldType::ftInteger, Nome).Value = TValor::Inteiro32(Valor);
  return P;
}

class DadosFormularios : public ::testing::Test {
protected:
  void SetUp() override { CriaDados(Servidor); }
  TLinhas Estado() {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, "select PK, FK_EMPRESAS, TOTALLIQUIDO from PEDIDOVENDA order by PK");
  }
  TServidorTeste Servidor;
};

TEST_F(DadosFormularios, SoTabelasDaAreaComUmSelectENomesDoEsquemaParaDocumentosDaEmpresa) {
  const TLinhas Antes = Estado();
  const struct {
    const char* Usuario;
    int Tabela, Area, Documento;
    TParams Params;
    std::string Erro;
  } Casos[] = {
      {"UMA", 100, 81, 2, {}, ""},
      {"COMUM", 100, 81, 1, {}, ""},
      {"UMA", 100, 81, 1, {}, MensagemAcessoNegadoEmpresa("1")},
      {"UMA", 1, 81, 2, {}, MensagemTabelaDeOutroFormulario(1, 81)},
      {"UMA", 100, 91, 2, {}, MensagemTabelaDeOutroFormulario(100, 91)},
      {"UMA", 999, 81, 2, {}, MensagemTabelaFormularioInexistente(999)},
      {"UMA", 100, 999, 2, {}, MensagemAreaFormularioInexistente(999)},
      {"COMUM", 180, 81, 1, {}, MensagemSoUmSelect},
      {"COMUM", 181, 81, 1, {}, MensagemSoUmSelect},
      {"COMUM", 182, 81, 1, {}, MensagemSelectComNomeDoSistema("RDB$RELATION_NAME")},
      {"COMUM", 184, 81, 1, {}, MensagemNomeFormularioRecusado("RDB$RELATIONS")},
      {"COMUM", 185, 81, 1, {}, MensagemNomeFormularioRecusado("PEDIDOVENDA.NAOEXISTE")},
      {"COMUM", 186, 81, 1, {}, MensagemNomeFormularioRecusado("A) as X, (select 1")},
      // A child's values are those of its parent's row for the document.
      {"UMA", 183, 81, 2, Parametro("PK", 2), ""},
      {"UMA", 183, 81, 2, Parametro("PK", 1), MensagemValoresForaDoDocumento(183, 2)},
      {"UMA", 183, 81, 1, Parametro("PK", 1), MensagemAcessoNegadoEmpresa("1")},
      {"UMA", 183, 81, 2, {}, "Parametro: PK não recebido."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Usuario) + " " + std::to_string(C.Tabela) + " " + std::to_string(C.Area) + " " +
                 std::to_string(C.Documento));
    TCliente Cliente(Servidor, C.Usuario);
    EXPECT_EQ(Cliente.Formulario(C.Tabela, C.Area, C.Documento, C.Params), C.Erro);
  }
  // A selectable procedure that writes runs read-only, as the table read or as the parent of one.
  for (const auto& [Tabela, Params] : {std::pair{187, TParams()}, {188, Parametro("PK", 2)}}) {
    SCOPED_TRACE(Tabela);
    TCliente Uma(Servidor, "UMA");
    EXPECT_NE(Uma.Formulario(Tabela, 81, 2, Params).find("read-only transaction"), std::string::npos);
  }
  // The document's key is the request's, whatever key the client sends.
  TCliente Uma(Servidor, "UMA");
  ASSERT_EQ(Uma.Formulario(100, 81, 2, Parametro("PkFormularioPai", 1)), "");
  ASSERT_EQ(Uma.Pacote.Linhas.size(), 1u);
  EXPECT_EQ(Uma.Pacote.Linhas[0].Valores[0].ComoInteiro(), 2);
  ASSERT_EQ(Uma.Formulario(183, 81, 2, Parametro("PK", 2)), "");
  ASSERT_EQ(Uma.Pacote.Linhas.size(), 1u);
  // Any other text, and a run, are refused.
  for (const char* Texto :
       {"select * from PEDIDOVENDA", "Formulario;100;81;2;1", "Formulario;100;81;2 or 1=1", "Relatorio;100;81"})
    EXPECT_EQ(Uma.Le(Texto), MensagemPedidoLayoutInvalido) << Texto;
  for (const auto& [Texto, Erro] :
       {std::pair<std::string, std::string>{"delete from PEDIDOVENDA", MensagemTextoRecusado},
        {"", MensagemSoUmSelect}}) {
    SCOPED_TRACE(Texto);
    TParams Nada;
    try {
      Uma.Impressao.AS_Execute("dspDadosFormulario", Texto, Nada);
      ADD_FAILURE() << "execute served";
    } catch (const EErroServidor& E) {
      EXPECT_EQ(std::string(E.what()), Erro);
    }
  }
  EXPECT_EQ(Estado(), Antes);
}

}  // namespace DadosFormulariosTeste
