// The planned deliveries' module over the protocol, for a user of company 2
// with the confirmation form's rights: saving the reservation packet's order
// with a changed total writes its situation alone; a confirmation of a
// pending delivery of his company is written, one of company 1's order is
// refused and nothing is written; the cancellation deletes only his
// company's seller records and inserts none; an invoice's messages are
// written back alone, as is its authentication, another column, an insert
// or a delete refused; without a right on the module's forms nothing is
// read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Delta.h"
#include "platform/data/Field.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/net/Protocolo.h"
#include "platform/net/SocketConnection.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr const char* SenhaPrazos = "Prazos1";

// PRAZOS (51) uses company 2 with every right on the confirmation form.
// Order 801 (item 8011, pending delivery 80101) is company 1's, order 802
// (item 8021, pending delivery 80201) company 2's, both of total 500.00 in
// situation 2.
void CriaPedidosPrazos(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  Executa(B.Banco,
          {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (51, 151, 'PRAZOS', '" +
               HashSenhaUsuario(SenhaPrazos, 1000) + "', 'N')",
           "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (151, 2, 51, 'S')",
           "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
           "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (151, 2, 51)",
           "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
           " select 151 + PK, PK, 151, 'S', 'S', 'S', 'S', 'S' from FORMS"
           " where NOMEINTERNO = 'ManConfirmacaoPrazoEntrega'",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
           " values (801, 1, 1, 2, 500)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
           " values (802, 2, 2, 2, 500)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (8011, 801, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (8021, 802, 1)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA)"
           " values (80101, 8011, 1, 5)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA)"
           " values (80201, 8021, 1, 5)"});
}

TFieldDef InteiroPrazo(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftInteger}; }

// The order with situation 6 and a total of 999.00 in place of 500.00.
std::string PedidoAlterado(int Pk) {
  const TFieldDefs Colunas = {InteiroPrazo("PK"),
                              {.Name = "TOTALLIQUIDO", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18},
                              InteiroPrazo("FK_SITUACAOPEDIDO")};
  const TLinhaDelta Linha{
      .Id = 1,
      .Status = TUpdateStatus::usModified,
      .Originais = {TValor::Inteiro32(Pk), TValor::Decimal(TDecimal::DeTexto("500.00")), TValor::Inteiro32(2)},
      .Novos = {TValor::Inteiro32(Pk), TValor::Decimal(TDecimal::DeTexto("999.00")), TValor::Inteiro32(6)}};
  return CodificaDelta({Colunas, {Linha}});
}

// The delivery confirmed ("S").
std::string EntregaConfirmada(int Pk, int Item) {
  const TFieldDefs Colunas = {InteiroPrazo("PK"), InteiroPrazo("FK_ITENSPEDIDOVENDA"),
                              {.Name = "ENTREGACONFIRMADA", .DataType = TFieldType::ftString, .Size = 1}};
  const TLinhaDelta Linha{.Id = 1,
                          .Status = TUpdateStatus::usModified,
                          .Originais = {TValor::Inteiro32(Pk), TValor::Inteiro32(Item), TValor::Texto("N")},
                          .Novos = {TValor::Inteiro32(Pk), TValor::Inteiro32(Item), TValor::Texto("S")}};
  return CodificaDelta({Colunas, {Linha}});
}

// The seller record of that key deleted, or (Insere) a new one inserted.
std::string RegistroCancelado(int Pk, bool Insere = false) {
  const TFieldDefs Colunas = {InteiroPrazo("PK")};
  TLinhaDelta Linha{.Id = 1, .Status = Insere ? TUpdateStatus::usInserted : TUpdateStatus::usDeleted};
  (Insere ? Linha.Novos : Linha.Originais) = {TValor::Inteiro32(Pk)};
  return CodificaDelta({Colunas, {Linha}});
}

// Invoice Pk's fiscal message changed, with the goods total changed too
// (Total), or (Insere) a new invoice of that key with them.
std::string MensagemDaNota(int Pk, bool Insere = false, bool Total = false) {
  const TFieldDefs Colunas = {InteiroPrazo("PK"),
                              {.Name = "MENSAGEMFISCAL", .DataType = TFieldType::ftString, .Size = 200},
                              {.Name = "TOTALMERCADORIAS", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18}};
  TLinhaDelta Linha{.Id = 1, .Status = Insere ? TUpdateStatus::usInserted : TUpdateStatus::usModified};
  if (!Insere)
    Linha.Originais = {TValor::Inteiro32(Pk), TValor::Texto("Para [[UFDESTINATARIO]]"),
                       TValor::Decimal(TDecimal::DeTexto("10.00"))};
  Linha.Novos = {TValor::Inteiro32(Pk), TValor::Texto("Para SP"),
                 TValor::Decimal(TDecimal::DeTexto(Total || Insere ? "0.01" : "10.00"))};
  return CodificaDelta({Colunas, {Linha}});
}

class PrazoEntregaServidor : public ::testing::Test {
protected:
  void SetUp() override {
    CriaPedidosPrazos(Servidor);
    ASSERT_TRUE(Conexao->Login("PRAZOS", SenhaPrazos));
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMManPrazoEntraga";
  }
  std::string Grava(const char* Provedor, const std::string& Delta) {
    try {
      const std::vector<TErroAplicacao> Erros = Modulo.AS_ApplyUpdates(Provedor, Delta, 0);
      return Erros.empty() ? std::string() : Erros[0].Mensagem;
    } catch (const EErroServidor& E) {
      return E.what();
    }
  }
  TLinhas Gravado(const std::string& Sql) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, Sql);
  }
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Modulo;
};

TEST_F(PrazoEntregaServidor, PedidoDoPacoteDeReservaGravaSoASituacao) {
  EXPECT_EQ(Grava("dspPedidoVenda", PedidoAlterado(802)), "");
  EXPECT_EQ(Gravado("select PK, TOTALLIQUIDO, FK_SITUACAOPEDIDO from PEDIDOVENDA order by PK"),
            (TLinhas{{"801", "500.00", "2"}, {"802", "500.00", "6"}}));
  EXPECT_EQ(Grava("dspPedidoVenda", PedidoAlterado(801)), MensagemAcessoNegadoEmpresa("1"));
  EXPECT_EQ(Gravado("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 801"), (TLinhas{{"2"}}));
}

TEST_F(PrazoEntregaServidor, ConfirmacaoSoDeEntregaDaEmpresa) {
  EXPECT_EQ(Grava("dspConfirmaPrazo", EntregaConfirmada(80201, 8021)), "");
  EXPECT_EQ(Grava("dspConfirmaPrazo", EntregaConfirmada(80101, 8011)), MensagemAcessoNegadoEmpresa("1"));
  EXPECT_EQ(Gravado("select PK, ENTREGACONFIRMADA from ENTREGAPEDIDOVENDA order by PK"),
            (TLinhas{{"80101", "N"}, {"80201", "S"}}));
}

// The cancellation deletes a seller record of the user's company (its
// confirmed delivery pending again), never one of another company's order,
// and inserts none.
TEST_F(PrazoEntregaServidor, CancelamentoSoExcluiRegistroDaEmpresa) {
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco,
            {"insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
             " select 151 + PK, PK, 151, 'S', 'S', 'S', 'S', 'S' from FORMS"
             " where NOMEINTERNO = 'CancelamentoPrazoEntrega'",
             "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA) values (81, 801)",
             "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA) values (82, 802)",
             "update ENTREGAPEDIDOVENDA set ENTREGACONFIRMADA = 'S', FK_VENDEDORPEDIDOVENDA = 81 where PK = 80101",
             "update ENTREGAPEDIDOVENDA set ENTREGACONFIRMADA = 'S', FK_VENDEDORPEDIDOVENDA = 82 where PK = 80201"});
  }
  EXPECT_EQ(Grava("dspCancelaConfirmacao", RegistroCancelado(81)), MensagemAcessoNegadoEmpresa("1"));
  EXPECT_EQ(Grava("dspCancelaConfirmacao", RegistroCancelado(83, true)),
            "O cancelamento somente exclui confirmações de entrega.");
  EXPECT_EQ(Grava("dspCancelaConfirmacao", RegistroCancelado(82)), "");
  EXPECT_EQ(Gravado("select PK from VENDEDORPEDIDOVENDA order by PK"), (TLinhas{{"81"}}));
  EXPECT_EQ(Gravado("select PK, ENTREGACONFIRMADA, coalesce(FK_VENDEDORPEDIDOVENDA, 0) from ENTREGAPEDIDOVENDA"
                    " order by PK"),
            (TLinhas{{"80101", "S", "81"}, {"80201", "N", "0"}}));
}

// The invoices' messages are written back alone: a save that changes the
// total too, or inserts an invoice, is refused and writes nothing; and the
// authentication alone.
TEST_F(PrazoEntregaServidor, MensagensDaNotaGravamSoAsMensagens) {
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, MENSAGEMFISCAL, TOTALMERCADORIAS)"
                      " values (71, 2, 1, 'Para [[UFDESTINATARIO]]', 10)"});
  }
  const std::string SoMensagens =
      "Esta gravação somente altera MENSAGEMADICIONAL, MENSAGEMCALCULADA, MENSAGEMFISCAL de notas fiscais existentes.";
  EXPECT_EQ(Grava("dspCalculaMensagens", MensagemDaNota(71, false, true)), SoMensagens);
  EXPECT_EQ(Grava("dspCalculaMensagens", MensagemDaNota(72, true)), SoMensagens);
  EXPECT_EQ(Gravado("select PK, MENSAGEMFISCAL, TOTALMERCADORIAS from NOTAFISCALSAIDA order by PK"),
            (TLinhas{{"71", "Para [[UFDESTINATARIO]]", "10.00"}}));
  EXPECT_EQ(Grava("dspCalculaMensagens", MensagemDaNota(71)), "");
  EXPECT_EQ(Gravado("select PK, MENSAGEMFISCAL, TOTALMERCADORIAS from NOTAFISCALSAIDA order by PK"),
            (TLinhas{{"71", "Para SP", "10.00"}}));
  // The authentication alone, likewise; a deleted invoice is refused.
  const TFieldDefs Autenticacao = {InteiroPrazo("PK"), InteiroPrazo("CODIGONOTA"),
                                   {.Name = "AUTENTICACAODIGITAL", .DataType = TFieldType::ftString, .Size = 200}};
  auto Autentica = [&](TUpdateStatus Status, int Codigo) {
    TLinhaDelta L{.Id = 1, .Status = Status, .Originais = {TValor::Inteiro32(71), TValor::Inteiro32(1), TValor()}};
    if (Status == TUpdateStatus::usModified)
      L.Novos = {TValor::Inteiro32(71), TValor::Inteiro32(Codigo), TValor::Texto("ABC")};
    return CodificaDelta({Autenticacao, {L}});
  };
  const std::string SoAutenticacao = "Esta gravação somente altera AUTENTICACAODIGITAL de notas fiscais existentes.";
  EXPECT_EQ(Grava("dspAutenticacaoDigital", Autentica(TUpdateStatus::usModified, 9)), SoAutenticacao);
  EXPECT_EQ(Grava("dspAutenticacaoDigital", Autentica(TUpdateStatus::usDeleted, 1)), SoAutenticacao);
  EXPECT_EQ(Grava("dspAutenticacaoDigital", Autentica(TUpdateStatus::usModified, 1)), "");
  EXPECT_EQ(Gravado("select PK, CODIGONOTA, AUTENTICACAODIGITAL from NOTAFISCALSAIDA order by PK"),
            (TLinhas{{"71", "1", "ABC"}}));
}

// Without a right on any of the module's forms the pending deliveries are
// not read.
TEST_F(PrazoEntregaServidor, SemDireitoNaoLeEntregas) {
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"delete from FORMSUSUARIO where FK_USUARIOSPORSISTEMA = 151"});
  }
  std::unique_ptr<TKvSocketConnection> SemDireito = Servidor.Conecta();
  ASSERT_TRUE(SemDireito->Login("PRAZOS", SenhaPrazos));
  TKvSharedConnection M;
  M.ParentConnection = SemDireito.get();
  M.ChildName = "DMManPrazoEntraga";
  TParams P;
  P.CreateParam(TFieldType::ftInteger, "iFK_Empresa").Value = TValor::Inteiro32(2);
  EXPECT_THROW(M.AS_GetRecords("dspConfirmaPrazo", -1, false, "", P), EErroServidor);
}

}  // namespace
