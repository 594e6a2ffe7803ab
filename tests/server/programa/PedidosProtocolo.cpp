/*
 * Reads a sales order as a decoded packet and turns it into deltas that insert, change or delete
 * the order, or touch one of its items, without a client dataset in between. A test usually calls
 * Le, passes the packet to one of the free functions and sends the resulting delta with Grava, or
 * with Recusa when it expects a refusal. The free functions keep no state and send nothing; only
 * the class talks to the server, through the shared connection and the parameters fetched when it
 * is built.
 */
#include "tests/server/programa/PedidosProtocolo.h"

#include <stdexcept>

#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/CodificacaoPacote.h"

namespace {

constexpr const char* Provedor = "dspCadPedidoVenda";

// An empty list of changed rows for each nested column.
std::vector<std::vector<TLinhaDelta>> SemDetalhes(const TFieldDefs& Campos) {
  size_t N = 0;
  // Nested columns are counted wherever they stand among the plain ones; a level with none gets an
  // empty outer vector.
  for (const TFieldDef& C : Campos) N += Aninhado(C) ? 1 : 0;
  return std::vector<std::vector<TLinhaDelta>>(N);
}

// The position of the nested column among the nested columns.
size_t Detalhe(const TFieldDefs& Campos, const std::string& Nome) {
  size_t K = 0;
  for (const TFieldDef& C : Campos) {
    // Plain columns do not advance K. With columns Pk, QA (nested), Observacao, QB (nested), QB is
    // column 3 for Coluna but detail 1 here, and detail lists are indexed by the latter.
    if (!Aninhado(C)) continue;
    if (Utf8::IguaisSemCaixa(C.Name, Nome)) return K;
    ++K;
  }
  throw std::runtime_error("detalhe desconhecido: " + Nome);
}

const TLinhaPacote& Unica(const TPacoteDados& Pedido) {
  // No row, as for a key that is not stored, and several rows both throw. The reference returned
  // points into the packet, which must outlive it.
  if (Pedido.Linhas.size() != 1) throw std::runtime_error("o pedido não foi lido");
  return Pedido.Linhas[0];
}

// The unchanged order over a changed item row.
TDelta ComItem(const TPacoteDados& Pedido, TLinhaDelta Item) {
  const TLinhaPacote& Linha = Unica(Pedido);
  // The order row only carries the item, so it is marked unmodified and has no Novos. Its Id is 1;
  // the item rows built below use 2.
  TLinhaDelta Mestre{.Id = 1, .Status = TUpdateStatus::usUnmodified, .Originais = Linha.Valores};
  Mestre.Aninhados = SemDetalhes(Pedido.Campos);
  Mestre.Aninhados[Detalhe(Pedido.Campos, "QItensPedido")].push_back(std::move(Item));
  return {Pedido.Campos, {std::move(Mestre)}};
}

const TFieldDefs& CamposDosItens(const TFieldDefs& Campos) { return Campos[Coluna(Campos, "QItensPedido")].ChildDefs; }

}  // namespace

TPedidosProtocolo::TPedidosProtocolo(TKvSocketConnection& Conexao) {
  Modulo.ParentConnection = &Conexao;
  Modulo.ChildName = "DMCadPedidoVenda";
  // Fetched once and kept: Le fills the same set again on each call, so no value is left over from
  // an earlier read.
  FParams = Modulo.GetParams(Provedor);
}

TPacoteDados TPedidosProtocolo::Le(int Pk) {
  FParams.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
  FParams.ParamByName("FK_Empresas").Value = TValor::Inteiro32(1);
  FParams.ParamByName("iPkVendedor").Value = TValor::Inteiro32(0);
  FParams.ParamByName("iUltimosDias").Value = TValor::Inteiro32(0);
  return DecodificaPacote(Modulo.AS_GetRecords(Provedor, -1, false, "", FParams));
}

std::vector<TErroAplicacao> TPedidosProtocolo::Grava(const TDelta& Delta) {
  return Modulo.AS_ApplyUpdates(Provedor, CodificaDelta(Delta), 0);
}

std::string TPedidosProtocolo::Recusa(const TDelta& Delta) {
  try {
    // The returned error list is ignored: only an EErroServidor counts as a refusal, and any other
    // exception goes on to the caller.
    Grava(Delta);
  } catch (const EErroServidor& E) {
    return E.what();
  }
  return {};
}

void TPedidosProtocolo::Transacao(int Pedido) { Modulo.AS_DataRequest(Provedor, TValor::Inteiro32(Pedido)); }

size_t Coluna(const TFieldDefs& Campos, const std::string& Nome) {
  for (size_t I = 0; I < Campos.size(); ++I)
    if (Utf8::IguaisSemCaixa(Campos[I].Name, Nome)) return I;
  throw std::runtime_error("coluna desconhecida: " + Nome);
}

TDelta PedidoNovo(const TFieldDefs& Campos, int Pk, const std::string& Observacao) {
  // Columns not assigned below stay as default values, among them the order number.
  std::vector<TValor> Novos(Campos.size());
  Novos[Coluna(Campos, "Pk")] = TValor::Inteiro32(Pk);
  Novos[Coluna(Campos, "FK_Empresas")] = TValor::Inteiro32(1);
  Novos[Coluna(Campos, "FK_Entidades")] = TValor::Inteiro32(10);
  Novos[Coluna(Campos, "FK_SituacaoPedido")] = TValor::Inteiro32(1);
  Novos[Coluna(Campos, "DataEmissao")] = TValor::Data(EncodeDate(2026, 3, 10));
  Novos[Coluna(Campos, "Observacao")] = TValor::Texto(Observacao);
  TLinhaDelta Linha{.Id = 1, .Status = TUpdateStatus::usInserted, .Novos = std::move(Novos)};
  Linha.Aninhados = SemDetalhes(Campos);
  return {Campos, {std::move(Linha)}};
}

TDelta PedidoAlterado(const TPacoteDados& Pedido, const std::string& Campo, TValor Valor) {
  const TLinhaPacote& Linha = Unica(Pedido);
  // Both sides start as the row read, so the one column replaced next is the only difference
  // between them.
  TLinhaDelta Alterada{.Id = 1, .Status = TUpdateStatus::usModified, .Originais = Linha.Valores, .Novos = Linha.Valores};
  Alterada.Novos[Coluna(Pedido.Campos, Campo)] = std::move(Valor);
  Alterada.Aninhados = SemDetalhes(Pedido.Campos);
  return {Pedido.Campos, {std::move(Alterada)}};
}

TDelta PedidoExcluido(const TPacoteDados& Pedido) {
  // A deletion needs no new values; the row read identifies what is to go.
  return {Pedido.Campos, {{.Id = 1, .Status = TUpdateStatus::usDeleted, .Originais = Unica(Pedido).Valores}}};
}

TDelta ItemAlterado(const TPacoteDados& Pedido, const std::string& Campo, TValor Valor) {
  const std::vector<TLinhaPacote>& Itens = Unica(Pedido).Aninhados.at(Detalhe(Pedido.Campos, "QItensPedido"));
  if (Itens.empty()) throw std::runtime_error("o pedido não tem itens");
  const TFieldDefs& Campos = CamposDosItens(Pedido.Campos);
  TLinhaDelta Item{.Id = 2, .Status = TUpdateStatus::usModified, .Originais = Itens[0].Valores, .Novos = Itens[0].Valores};
  // The index comes from the item's own columns, not the order's; a name found only in the order
  // throws.
  Item.Novos[Coluna(Campos, Campo)] = std::move(Valor);
  Item.Aninhados = SemDetalhes(Campos);
  return ComItem(Pedido, std::move(Item));
}

TDelta ItemNovo(const TPacoteDados& Pedido, int Pk) {
  const TFieldDefs& Campos = CamposDosItens(Pedido.Campos);
  std::vector<TValor> Novos(Campos.size());
  Novos[Coluna(Campos, "Pk")] = TValor::Inteiro32(Pk);
  Novos[Coluna(Campos, "FK_PedidoVenda")] = Unica(Pedido).Valores[Coluna(Pedido.Campos, "Pk")];
  // The item code is fixed at 2, which suits an order holding only item 1; the code does not look
  // at the items already there.
  Novos[Coluna(Campos, "CodigoItem")] = TValor::Inteiro32(2);
  Novos[Coluna(Campos, "FK_GradeProdutos")] = TValor::Inteiro32(1);
  Novos[Coluna(Campos, "DescricaoProduto")] = TValor::Texto("PORCA");
  TLinhaDelta Item{.Id = 2, .Status = TUpdateStatus::usInserted, .Novos = std::move(Novos)};
  Item.Aninhados = SemDetalhes(Campos);
  return ComItem(Pedido, std::move(Item));
}
