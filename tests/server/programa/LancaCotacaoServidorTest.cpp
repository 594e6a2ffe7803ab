// The supplier offer entry over the protocol: a saved answer writes the
// header's and the offers' edited columns only; rows added or removed are
// refused, and another company's quotation is not read.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/CodificacaoPacote.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"
#include "tests/server/programa/PedidosProtocolo.h"

namespace {

constexpr const char* SenhaLancaCotacao = "Lanca789";

// LANCADOR (80) may enter offers for company 1; quotation 1 (company 1) and
// 2 (company 2) both asked of supplier 10, each with one offer awaiting him.
void CriaCotacoesLancamento(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  // Rows go in parents first, since later ones point to earlier keys. The screen's right comes
  // from a select on FORMS, so without a form named 'OrcamentoCotado' it inserts nothing and
  // LANCADOR has no right. The chains 1-21-31 and 2-22-32 differ, apart from their keys, in the
  // company alone, which leaves the company as the reason for refusing the second.
  Executa(B.Banco,
          {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (80, 180, 'LANCADOR', '" +
               HashSenhaUsuario(SenhaLancaCotacao, 1000) + "', 'N')",
           "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (180, 2, 80, 'S')",
           "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (180, 1, 80)",
           "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
           " select 180, PK, 180, 'S', 'S', 'S', 'S', 'N' from FORMS where NOMEINTERNO = 'OrcamentoCotado'",
           "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 'SEG', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (10, 10, 'ACO NORTE', 'S')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
           "insert into COTACAO (PK, FK_EMPRESAS, FK_USUARIOS, CODIGO) values (1, 1, 80, 1)",
           "insert into COTACAO (PK, FK_EMPRESAS, FK_USUARIOS, CODIGO) values (2, 2, 80, 1)",
           "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values (1, 1, 1, 1, 10)",
           "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values (2, 2, 1, 1, 10)",
           "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (21, 1, 10)",
           "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (22, 2, 10)",
           "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO)"
           " values (31, 1, 21, 2)",
           "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO)"
           " values (32, 2, 22, 2)"});
}

class LancaCotacaoServidor : public ::testing::Test {
protected:
  void SetUp() override {
    // The rows must be there before the login, because LANCADOR is one of them.
    CriaCotacoesLancamento(Servidor);
    Conexao = Servidor.Conecta();
    if (!Conexao->Login("LANCADOR", SenhaLancaCotacao)) throw std::runtime_error("login de teste recusado");
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DmLancaCotacao";
  }
  // A refused read leaves here as EErroServidor. Grava calls this outside its try, so there a
  // refused read ends the test instead of coming back as text.
  TPacoteDados Le(int Cotacao) {
    TParams P = Modulo.GetParams("dspFornecedorCotacao");
    P.ParamByName("iFK_Cotacao").Value = TValor::Inteiro32(Cotacao);
    P.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(10);
    return DecodificaPacote(Modulo.AS_GetRecords("dspFornecedorCotacao", -1, false, "", P));
  }
  // The answer with its number changed and its offer typed (10 of 2,50 with
  // IPI of 10 %: 2,50 of IPI, 27,50 in all), the offer saved as Status and
  // an approved quantity sent that the entry never writes.
  std::string Grava(TUpdateStatus StatusOferta) {
    // The delta starts from a fresh read, so its originals are the values stored now and its
    // columns keep the server's order.
    const TPacoteDados Resposta = Le(1);
    const TLinhaPacote& Lida = Resposta.Linhas.at(0);
    // The offers travel as a dataset inside the header's row: this field holds their column
    // definitions, while Aninhados holds the rows, first by detail set and then by row.
    const size_t Ninho = Coluna(Resposta.Campos, "QItensFornecedorCotacao");
    const TFieldDefs& CamposOfertas = Resposta.Campos[Ninho].ChildDefs;
    const TLinhaPacote& Oferta = Lida.Aninhados.at(0).at(0);
    TLinhaDelta Linha{.Id = 1, .Status = TUpdateStatus::usModified, .Originais = Lida.Valores, .Novos = Lida.Valores};
    Linha.Novos[Coluna(Resposta.Campos, "NUMEROORCAMENTO")] = TValor::Texto("A8");
    TLinhaDelta O{.Id = 2, .Status = StatusOferta, .Originais = Oferta.Valores, .Novos = Oferta.Valores};
    const auto Poe = [&](const char* Campo, TValor V) { O.Novos[Coluna(CamposOfertas, Campo)] = std::move(V); };
    Poe("FK_STATUSCOTACAO", TValor::Inteiro32(3));
    Poe("QUANTIDADE", TValor::Decimal(TDecimal::DeTexto("10")));
    Poe("VALORUNITARIO", TValor::Decimal(TDecimal::DeTexto("2.50")));
    Poe("ALIQUOTAIPI", TValor::Decimal(TDecimal::DeTexto("10")));
    Poe("VALORTOTAL", TValor::Decimal(TDecimal::DeTexto("27.50")));
    Poe("QUANTIDADEAPROVADA", TValor::Decimal(TDecimal::DeTexto("99")));
    // An inserted offer gets key 33, since the copied key 31 is taken; a refusal then can't come
    // from a duplicate key.
    if (StatusOferta == TUpdateStatus::usInserted) Poe("PK", TValor::Inteiro32(33));
    Linha.Aninhados = {{O}};
    try {
      const std::vector<TErroAplicacao> Erros =
          Modulo.AS_ApplyUpdates("dspFornecedorCotacao", CodificaDelta(TDelta{Resposta.Campos, {Linha}}), 0);
      // A refusal can arrive as an entry in the error list or as an exception. Both become text,
      // and an empty string means the save went through.
      return Erros.empty() ? std::string() : Erros[0].Mensagem;
    } catch (const EErroServidor& E) {
      return E.what();
    }
  }
  TLinhas Gravados() {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco,
                  "select F.NUMEROORCAMENTO, O.PK, O.FK_STATUSCOTACAO, O.QUANTIDADE, O.VALORUNITARIO, O.ALIQUOTAIPI,"
                  " O.VALORTOTAL, O.QUANTIDADEAPROVADA from FORNECEDORCOTACAO F join ITENSFORNECEDORCOTACAO O"
                  " on O.FK_FORNECEDORCOTACAO = F.PK where F.PK = 21 order by O.PK");
  }

  // Members are destroyed in reverse order: Modulo, which was given a raw pointer to the
  // connection, goes first, then the connection, then the server.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Modulo;
};

TEST_F(LancaCotacaoServidor, GravaSoAsColunasDoLancamento) {
  EXPECT_EQ(Grava(TUpdateStatus::usModified), "");
  // The text follows each column's scale: the price sent as 2.50 reads back as 2.500000, the total
  // as 27.50. The 99 sent as approved stays null.
  EXPECT_EQ(Gravados(), (TLinhas{{"A8", "31", "3", "10.000000", "2.500000", "10.00", "27.50", "null"}}));
}

TEST_F(LancaCotacaoServidor, RecusaLinhasNovasEOutraEmpresa) {
  // Each refused save also carries A8 for the header, so the null in the first column shows that
  // the header isn't stored without its offer.
  const TLinhas Antes{{"null", "31", "2", "null", "null", "null", "null", "null"}};
  for (const TUpdateStatus S : {TUpdateStatus::usInserted, TUpdateStatus::usDeleted}) {
    // A save that went through returns an empty string, where find gives npos, so this fails on
    // silence as well as on another message.
    EXPECT_NE(Grava(S).find("somente altera"), std::string::npos);
    EXPECT_EQ(Gravados(), Antes);
  }
  // Quotation 2 exists and has an offer from the same supplier. The read must raise an error; an
  // empty packet would fail here.
  EXPECT_THROW(Le(2), EErroServidor);
}

}  // namespace
