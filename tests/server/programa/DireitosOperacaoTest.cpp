// The insert, change and delete rights of the order form, checked by the
// server on every save of its module whatever the client sends: a user with
// the access right alone, one with the insert right too, and the consent of
// an authorising user. After each refusal the administrator reads the rows
// back unchanged.
#include <gtest/gtest.h>

#include <memory>

#include "platform/base/Decimal.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Recusas.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"
#include "tests/server/programa/PedidosProtocolo.h"

namespace {

constexpr const char* SenhaPedidos = "Pedidos1";

// SOACESSO (50) has the access right alone to the order form, SOINCLUI (51)
// the access and insert rights; both use system 2 and company 1. Customer
// 10, grid product 1, and order 700 (number 70) with item 7001 of 2.
void CriaUsuariosPedidos(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  const std::string Hash = HashSenhaUsuario(SenhaPedidos, 1000);
  std::vector<std::string> Comandos;
  for (const auto& [Pk, Nome, Inclue] : {std::tuple{50, "SOACESSO", "N"}, std::tuple{51, "SOINCLUI", "S"}}) {
    const std::string K = std::to_string(Pk), U = std::to_string(100 + Pk);
    Comandos.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + K + ", " +
                       U + ", '" + Nome + "', '" + Hash + "', 'N')");
    Comandos.push_back("insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + U + ", 2, " +
                       K + ", 'S')");
    Comandos.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + U + ", 1, " + K + ")");
    Comandos.push_back("insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                       " IMPRIME) select " + U + ", PK, " + U + ", 'S', '" + Inclue +
                       "', 'N', 'N', 'N' from FORMS where NOMEINTERNO = 'CadPedidoVenda'");
  }
  Comandos.insert(Comandos.end(), {
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
      "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
      " OBSERVACAO) values (700, 70, 1, 10, '2026-03-10', 1, 'ORIGINAL')",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE)"
      " values (7001, 700, 1, 1, 'PARAFUSO', 2)",
  });
  Executa(B.Banco, Comandos);
}

class DireitosOperacao : public ::testing::Test {
protected:
  void SetUp() override { CriaUsuariosPedidos(Servidor); }
  std::unique_ptr<TKvSocketConnection> Entra(const std::string& Usuario) {
    std::unique_ptr<TKvSocketConnection> C = Servidor.Conecta();
    if (!C->Login(Usuario, SenhaPedidos)) throw std::runtime_error("login de teste recusado: " + Usuario);
    return C;
  }
  TLinhas Le(const std::string& Sql) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, Sql);
  }
  TLinhas Pedidos() { return Le("select PK, NUMEROPEDIDOVENDA, OBSERVACAO from PEDIDOVENDA order by PK"); }
  TLinhas Itens() { return Le("select PK, FK_PEDIDOVENDA, QUANTIDADE from ITENSPEDIDOVENDA order by PK"); }
  // The authorising user's consent asked through the library's provider, and whether it was granted.
  bool Consente(TKvSocketConnection& C, const std::string& Usuario, const std::string& Senha, int Tipo) {
    TKvSharedConnection Lib;
    Lib.ParentConnection = &C;
    Lib.ChildName = "DMLib";
    TParams P = Lib.GetParams("dspDireitoAutorizante");
    P.ParamByName("iPkSistema").Value = TValor::Inteiro32(2);
    P.ParamByName("cNomeUsuario").Value = TValor::Texto(Usuario);
    P.ParamByName("cSenha").Value = TValor::Texto(Senha);
    P.ParamByName("sNomeInternoForm").Value = TValor::Texto("CadPedidoVenda");
    P.ParamByName("iTipoOperacao").Value = TValor::Inteiro32(Tipo);
    P.ParamByName("cNomeInternoRotina").Value = TValor::Texto("");
    const TPacoteDados R = DecodificaPacote(Lib.AS_GetRecords("dspDireitoAutorizante", -1, false, "", P));
    return R.Linhas.size() == 1 && R.Linhas[0].Valores.at(Coluna(R.Campos, "cDireito")) == TValor::Texto("S");
  }
  TServidorTeste Servidor;
  const TLinhas PedidoOriginal{{"700", "70", "ORIGINAL"}};
  const TLinhas ItemOriginal{{"7001", "700", "2.000000"}};
};

TEST_F(DireitosOperacao, SoAcessoNaoIncluiNemAlteraNemExclui) {
  std::unique_ptr<TKvSocketConnection> C = Entra("SOACESSO");
  TPedidosProtocolo Pedido(*C);
  const TPacoteDados Lido = Pedido.Le(700);
  ASSERT_EQ(Lido.Linhas.size(), 1u);
  const struct {
    const char* Caso;
    TDelta Delta;
  } Gravacoes[] = {
      {"um pedido novo", PedidoNovo(Lido.Campos, 701, "NOVO")},
      {"a observação do pedido", PedidoAlterado(Lido, "Observacao", TValor::Texto("INVADIDA"))},
      {"o pedido apagado", PedidoExcluido(Lido)},
      {"a quantidade de um item", ItemAlterado(Lido, "Quantidade", TValor::Decimal(TDecimal::DeTexto("9")))},
      {"um item novo no pedido", ItemNovo(Lido, 7002)},
  };
  for (const auto& G : Gravacoes) {
    SCOPED_TRACE(G.Caso);
    EXPECT_EQ(Pedido.Recusa(G.Delta), MensagemSemDireito);
    // Inside the client's own transaction as the toolbar saves, too.
    Pedido.Transacao(1);
    EXPECT_EQ(Pedido.Recusa(G.Delta), MensagemSemDireito);
    Pedido.Transacao(2);
  }
  EXPECT_EQ(Pedidos(), PedidoOriginal);
  EXPECT_EQ(Itens(), ItemOriginal);
  // The same deltas are the administrator's to save.
  std::unique_ptr<TKvSocketConnection> A = Servidor.Conecta();
  EntraComoAdministrador(*A);
  TPedidosProtocolo DoAdministrador(*A);
  EXPECT_TRUE(DoAdministrador.Grava(Gravacoes[1].Delta).empty());
  EXPECT_TRUE(DoAdministrador.Grava(Gravacoes[3].Delta).empty());
  EXPECT_EQ(Pedidos(), (TLinhas{{"700", "70", "INVADIDA"}}));
  EXPECT_EQ(Itens(), (TLinhas{{"7001", "700", "9.000000"}}));
}

TEST_F(DireitosOperacao, SoInclusaoIncluiMasNaoAlteraNemExclui) {
  std::unique_ptr<TKvSocketConnection> C = Entra("SOINCLUI");
  TPedidosProtocolo Pedido(*C);
  const TPacoteDados Lido = Pedido.Le(700);
  ASSERT_EQ(Lido.Linhas.size(), 1u);
  EXPECT_TRUE(Pedido.Grava(PedidoNovo(Lido.Campos, 701, "NOVO")).empty());
  const TPacoteDados Novo = Pedido.Le(701);
  ASSERT_EQ(Novo.Linhas.size(), 1u);
  const struct {
    const char* Caso;
    TDelta Delta;
  } Gravacoes[] = {
      {"a observação do pedido", PedidoAlterado(Lido, "Observacao", TValor::Texto("INVADIDA"))},
      {"a observação do pedido que incluiu", PedidoAlterado(Novo, "Observacao", TValor::Texto("MUDADA"))},
      {"o pedido apagado", PedidoExcluido(Lido)},
      {"o pedido que incluiu apagado", PedidoExcluido(Novo)},
      {"um item novo no pedido", ItemNovo(Lido, 7002)},
  };
  for (const auto& G : Gravacoes) {
    SCOPED_TRACE(G.Caso);
    EXPECT_EQ(Pedido.Recusa(G.Delta), MensagemSemDireito);
  }
  EXPECT_EQ(Pedidos(), (TLinhas{PedidoOriginal[0], {"701", "null", "NOVO"}}));
  EXPECT_EQ(Itens(), ItemOriginal);
}

// The client's no-right dialog lets another user consent to one operation:
// the server then takes the consent for that operation alone.
TEST_F(DireitosOperacao, ConsentimentoDeUmAutorizanteValeParaASuaOperacao) {
  std::unique_ptr<TKvSocketConnection> C = Entra("SOACESSO");
  TPedidosProtocolo Pedido(*C);
  const TPacoteDados Lido = Pedido.Le(700);
  ASSERT_EQ(Lido.Linhas.size(), 1u);
  const TDelta Alteracao = PedidoAlterado(Lido, "Observacao", TValor::Texto("AUTORIZADA"));
  // A user without the change right consents to nothing.
  EXPECT_FALSE(Consente(*C, "SOINCLUI", SenhaPedidos, TipoDireito::Altera));
  EXPECT_EQ(Pedido.Recusa(Alteracao), MensagemSemDireito);
  EXPECT_EQ(Pedidos(), PedidoOriginal);

  ASSERT_TRUE(Consente(*C, "ADMINISTRADOR", SenhaAdministradorTeste, TipoDireito::Altera));
  EXPECT_TRUE(Pedido.Grava(Alteracao).empty());
  EXPECT_EQ(Pedidos(), (TLinhas{{"700", "70", "AUTORIZADA"}}));
  const TPacoteDados Alterado = Pedido.Le(700);
  EXPECT_EQ(Pedido.Recusa(PedidoExcluido(Alterado)), MensagemSemDireito);
  EXPECT_EQ(Pedido.Recusa(PedidoNovo(Lido.Campos, 701, "NOVO")), MensagemSemDireito);
  EXPECT_EQ(Pedidos(), (TLinhas{{"700", "70", "AUTORIZADA"}}));
}

// The module's reads and runs that write (an order duplicated, its
// commissions recalculated, a quotation's situation moved on) ask the right
// of their operation, as a save does, and the company of the row they name.
TEST_F(DireitosOperacao, LeiturasQueGravamPedemODireitoDaSuaOperacao) {
  TBancoTeste B(Servidor.Arquivo());
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
           "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
           " OBSERVACAO) values (800, 80, 2, 10, '2026-03-10', 1, 'DA FILIAL')"});
  const TLinhas Antes = Pedidos();
  // The refusal of the read (or run) of the provider with the key in the parameter; "" when served.
  const auto Pede = [](TKvSocketConnection& C, const char* Provedor, const char* Param, int Pk, bool Roda) {
    TKvSharedConnection Modulo;
    Modulo.ParentConnection = &C;
    Modulo.ChildName = "DMCadPedidoVenda";
    TParams P;
    P.CreateParam(TFieldType::ftInteger, Param).Value = TValor::Inteiro32(Pk);
    try {
      if (Roda)
        Modulo.AS_Execute(Provedor, "", P);
      else
        Modulo.AS_GetRecords(Provedor, -1, false, "", P);
    } catch (const EErroServidor& E) {
      return std::string(E.what());
    }
    return std::string();
  };
  std::unique_ptr<TKvSocketConnection> SoAcesso = Entra("SOACESSO"), SoInclui = Entra("SOINCLUI");
  const struct {
    const char* Caso;
    TKvSocketConnection& Conexao;
    const char* Provedor;
    const char* Param;
    int Pk;
    bool Roda;
    std::string Erro;
  } Casos[] = {
      {"duplicar sem incluir", *SoAcesso, "dspDuplicaPedido", "iPkPedidoOrigem", 700, false, MensagemSemDireito},
      {"recalcular sem alterar", *SoAcesso, "dspRecalculaComissoesPedido", "iPkPedido", 700, false, MensagemSemDireito},
      {"mudar o orçamento sem incluir", *SoAcesso, "dspMudaStatusOrcamento", "IFK_ORCAMENTO", 1, true,
       MensagemSemDireito},
      {"recalcular só com a inclusão", *SoInclui, "dspRecalculaComissoesPedido", "iPkPedido", 700, false,
       MensagemSemDireito},
      {"duplicar o pedido de outra empresa", *SoInclui, "dspDuplicaPedido", "iPkPedidoOrigem", 800, false,
       MensagemAcessoNegadoEmpresa("2")},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Pede(C.Conexao, C.Provedor, C.Param, C.Pk, C.Roda), C.Erro);
  }
  EXPECT_EQ(Pedidos(), Antes);
  // The insert right duplicates an order of the user's company.
  EXPECT_EQ(Pede(*SoInclui, "dspDuplicaPedido", "iPkPedidoOrigem", 700, false), "");
  EXPECT_EQ(Le("select count(*) from PEDIDOVENDA where FK_EMPRESAS = 1 and PK <> 700 and OBSERVACAO = 'ORIGINAL'"),
            (TLinhas{{"1"}}));
}

// The orders made from quotations and the quotation header change: each
// quotation of the list must be of the user's companies and the run needs
// its form's right; a refused run makes no order and changes no quotation.
TEST_F(DireitosOperacao, PedidosDosOrcamentosSoDaEmpresaEComODireito) {
  TBancoTeste B(Servidor.Arquivo());
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO, TOTALPAGAR,"
           " REFERENCIA) values (61, 1, 10, 61, 2, 20, 'DA MATRIZ')",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTALITEM) values (611, 61, 1, 1, 2, 10, 20)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO, TOTALPAGAR,"
           " REFERENCIA) values (62, 2, 10, 62, 2, 30, 'DA FILIAL')",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTALITEM) values (621, 62, 1, 1, 3, 10, 30)",
           "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
           " select 200 + PK, PK, 151, 'S', 'N', 'N', 'N', 'N' from FORMS"
           " where NOMEINTERNO in ('GeraPedidoOrcamento', 'AlteraDadosOrcamento')"});
  // The refusal of the run; "" when served.
  const auto Gera = [](TKvSocketConnection& C, const std::string& Lista) {
    TKvSharedConnection Modulo;
    Modulo.ParentConnection = &C;
    Modulo.ChildName = "DMGeraOrcamentoPeloPedido";
    TParams P;
    P.CreateParam(TFieldType::ftString, "cFK_Orcamentos").Value = TValor::Texto(Lista);
    P.CreateParam(TFieldType::ftBCD, "nDescOrcamento").Value = TValor::Decimal(TDecimal(0, 2));
    try {
      Modulo.AS_GetRecords("dspGeraOrcamentosPedido", -1, false, "", P);
    } catch (const EErroServidor& E) {
      return std::string(E.what());
    }
    return std::string();
  };
  const auto Altera = [](TKvSocketConnection& C, int Orcamento) {
    TKvSharedConnection Modulo;
    Modulo.ParentConnection = &C;
    Modulo.ChildName = "DMProcedures";
    TParams P;
    P.CreateParam(TFieldType::ftInteger, "IFK_ORCAMENTO").Value = TValor::Inteiro32(Orcamento);
    for (const char* Chave : {"IFK_ENTIDADES", "IFK_TABELAPRECO", "IFK_VENDEDOR"})
      P.CreateParam(TFieldType::ftInteger, Chave).Value = TValor::Inteiro32(0);
    for (const char* Texto : {"SREFERENCIA", "SLOCALEXPEDICAO", "SOBSERVACAO"})
      P.CreateParam(TFieldType::ftString, Texto).Value = TValor::Texto("MUDOU");
    try {
      Modulo.AS_GetRecords("dspAlteraDadosOrcamento", -1, false, "", P);
    } catch (const EErroServidor& E) {
      return std::string(E.what());
    }
    return std::string();
  };
  std::unique_ptr<TKvSocketConnection> SoAcesso = Entra("SOACESSO"), ComDireito = Entra("SOINCLUI");
  EXPECT_EQ(Gera(*SoAcesso, "61;"), MensagemAcessoNegadoModulo("DMGeraOrcamentoPeloPedido"));
  EXPECT_EQ(Gera(*ComDireito, "61;62;"), MensagemAcessoNegadoEmpresa("2"));
  EXPECT_EQ(Altera(*SoAcesso, 61), MensagemSemDireito);
  EXPECT_EQ(Altera(*ComDireito, 62), MensagemAcessoNegadoEmpresa("2"));
  EXPECT_EQ(Le("select count(*) from PEDIDOVENDA where FK_ORCAMENTO is not null"), (TLinhas{{"0"}}));
  EXPECT_EQ(Le("select list(REFERENCIA) from (select REFERENCIA from ORCAMENTO order by PK)"),
            (TLinhas{{"DA MATRIZ,DA FILIAL"}}));
  // With the right, the company's own quotation becomes an order and changes.
  EXPECT_EQ(Gera(*ComDireito, "61;"), "");
  EXPECT_EQ(Le("select FK_EMPRESAS, TOTALLIQUIDO from PEDIDOVENDA where FK_ORCAMENTO = 61"), (TLinhas{{"1", "20.00"}}));
  EXPECT_EQ(Altera(*ComDireito, 61), "");
  EXPECT_EQ(Le("select REFERENCIA from ORCAMENTO where PK = 61"), (TLinhas{{"MUDOU"}}));
}

}  // namespace
