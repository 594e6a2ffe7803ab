#include <stdexcept>
#include <string>

#include "platform/data/Delta.h"
#include "server/modules/Modulos.h"

// The company's sales or purchase orders of one fiscal operation that the
// approval may move to a new situation: those at most cancelled (3) and not
// already in it, one row per payment definition (of the chosen payment
// condition, or of any when 0), by order number. The update writes only the
// situation, the order found by its key, so other columns changed meanwhile
// by someone else are kept.
namespace {

struct TAprovacaoPedido {
  const char* Modulo;  // DMAprovacaoPedidoVenda
  const char* Tabela;  // PEDIDOVENDA
  const char* Numero;  // NUMEROPEDIDOVENDA
  const char* ColunaPedido;  // DEFINICAOTITULOPEDIDO's link to the order
  const char* Extras;  // columns only one of the two reads
};

std::string SqlAprovacaoPedido(const TAprovacaoPedido& A) {
  return std::string("select P.PK, P.TOTALLIQUIDO, P.DATAEMISSAO, P.") + A.Numero + ", P.FK_SITUACAOPEDIDO" +
         A.Extras +
         ",\n  E.NOME, S.DESCRICAO as SITUACAOPEDIDO\n"
         "from " + A.Tabela + " P\n"
         "  join DEFINICAOTITULOPEDIDO D on D." + A.ColunaPedido + " = P.PK\n"
         "  left outer join ENTIDADES E on E.PK = P.FK_ENTIDADES\n"
         "  left outer join SITUACAOPEDIDO S on S.PK = P.FK_SITUACAOPEDIDO\n"
         "where P.FK_EMPRESAS = :FK_EMPRESAS and P.FK_SITUACAOPEDIDO <= 3\n"
         "  and P.FK_SITUACAOPEDIDO <> :FK_SITUACAOPEDIDO and P.FK_OPNOTAFISCAL = :FK_OPNOTAFISCAL\n"
         "  and (coalesce(cast(:FK_CONDICAOPAGAMENTO as integer), 0) = 0\n"
         "    or D.FK_CONDICAOPAGAMENTO = :FK_CONDICAOPAGAMENTO)\n"
         "order by P." + A.Numero + ", D.PK";
}

void SoAlteraSituacaoPedidos(const TDelta& Delta, TKvDataBase&) {
  for (const TLinhaDelta& L : Delta.Linhas)
    if (L.Status == TUpdateStatus::usInserted || L.Status == TUpdateStatus::usDeleted)
      throw std::runtime_error("A aprovação somente altera a situação de pedidos existentes.");
}

DefinicaoModulo ModuloAprovacaoPedido(const TAprovacaoPedido& A) {
  const std::string Nome = std::string(A.Modulo).substr(2);  // AprovacaoPedidoVenda
  return DefinicaoModulo{
      .Classe = std::string("TR") + A.Modulo,
      .Transacoes = {{"Tr" + Nome}},
      .Atualizacoes = {{.Nome = "upd" + Nome,
                        .Tabela = A.Tabela,
                        .Altera = std::string("update ") + A.Tabela +
                                  " set FK_SITUACAOPEDIDO = :FK_SITUACAOPEDIDO where PK = :OLD_PK"}},
      .Queries = {{.Nome = "Q" + Nome, .Sql = SqlAprovacaoPedido(A), .Transacao = "Tr" + Nome,
                   .Atualizacao = "upd" + Nome}},
      .Provedores = {{.Nome = "dsp" + Nome, .DataSet = "Q" + Nome, .ConfereDelta = SoAlteraSituacaoPedidos}},
  };
}

}  // namespace

extern const DefinicaoModulo DMAprovacaoPedidoVenda = ModuloAprovacaoPedido(
    {"DMAprovacaoPedidoVenda", "PEDIDOVENDA", "NUMEROPEDIDOVENDA", "FK_PEDIDOVENDA", ", P.FK_ENTIDADES"});
extern const DefinicaoModulo DMAprovacaoPedidoCompra =
    ModuloAprovacaoPedido({"DMAprovacaoPedidoCompra", "PEDIDOCOMPRA", "CODIGOPEDIDO", "FK_PEDIDOCOMPRA", ""});
