/*
 * Declares a remote module for editing a company's delivery schedules and for choosing the orders
 * that go into them. The schedule is a tree of three levels: stops hang from the schedule, and
 * items and volumes hang from each stop. When a delta of that tree arrives,
 * ConfereItensProgramacao walks it from schedule to item and asks the database whether each
 * delivery named belongs to the schedule's company. The search for open orders is read-only and
 * has its own transaction, while the customer's address is read in the schedule's one.
 */
#include <stdexcept>
#include <string>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Delivery schedules: a company's schedule by select kind on its code, with
// its stops nested and each stop's items (planned deliveries of sales-order
// items) and volumes; the customer's delivery address; and the company's
// orders with planned deliveries still to schedule. The joined columns are
// shown only; a schedule's item names a delivery of an order of the
// schedule's company.
namespace {

// Shared by the tree's queries and the address lookup, so that the nested levels are read and
// written in the same transaction as the schedule.
constexpr const char* TrProgramacaoEntrega = "trProgramacaoEntrega";
// The search for orders stays out of the schedule's transaction, so ending or refreshing one does
// not touch the other.
constexpr const char* TrSelecaoPedidos = "TrSelecaoPedidos";

// The text written here has no filter of its own: what CondicaoTipoSelectEmpresa returns completes
// it. The alias P passed to it must match the one in the from clause. A schedule without a vehicle
// is still returned, with a null description and plate.
const std::string SqlProgramacaoEntrega =
    "select P.Pk, P.Fk_Empresas, P.Fk_Veiculos, P.Codigo, P.Data, P.Motorista, P.DataSaida, P.HoraSaida,\n"
    "  V.Descricao as DescricaoVeiculo, V.Placa as PlacaVeiculo\n"
    "from ProgramacaoEntrega P\n"
    "  left outer join Veiculos V on V.Pk = P.Fk_Veiculos\n" +
    CondicaoTipoSelectEmpresa("ProgramacaoEntrega", "P", "Codigo");

// The outer joins keep a stop that has no invoice yet, with null series, number and issue date.
// The series is reached through the invoice, so it is null whenever the invoice is. Ordering by
// key lists the stops in a stable order.
const char* const SqlEntregas =
    "select E.Pk, E.Fk_ProgramacaoEntrega, E.Fk_Entidades, E.Fk_NotaFiscalSaida, E.Observacao, E.Endereco,\n"
    "  E.NumeroEndereco, E.ComplementoEndereco, E.Bairro, E.Cidade, E.UF, E.CEP,\n"
    "  C.Codigo as CodigoCliente, C.Nome as NomeCliente, S.CodSerieNota, N.CodigoNota, N.DataEmissao\n"
    "from Entregas E\n"
    "  left outer join Entidades C on C.Pk = E.Fk_Entidades\n"
    "  left outer join NotaFiscalSaida N on N.Pk = E.Fk_NotaFiscalSaida\n"
    "  left outer join SerieNota S on S.Pk = N.FK_SerieNota\n"
    "where E.Fk_ProgramacaoEntrega = :Pk\n"
    "order by E.Pk";

// The balance the item may take: the delivery's, as the database keeps it,
// with the item's own saved quantity given back; and what the item had when
// read (its delivery and quantity).
const char* const SqlItensEntrega =
    "select I.Pk, I.Fk_Entregas, I.Fk_EntregaPedidoVenda, I.Quantidade,\n"
    "  IP.DescricaoProduto, IP.CodigoItem, EP.CodigoEntrega, U.CodigoUnidade, cast(P.Pk as integer) as PkPedidoVenda,\n"
    "  P.NumeroPedidoVenda, P.DataEmissao, G.CodigoProduto,\n"
    "  cast(EP.SaldoAEntregar + abs(coalesce(I.Quantidade, 0)) as numeric(18,6)) as SaldoAEntregar,\n"
    "  cast(I.Fk_EntregaPedidoVenda as integer) as Fk_EntregaGravada,\n"
    "  cast(I.Quantidade as numeric(18,4)) as QuantidadeGravada\n"
    "from ItensEntrega I\n"
    "  left outer join EntregaPedidoVenda EP on EP.Pk = I.Fk_EntregaPedidoVenda\n"
    "  left outer join ItensPedidoVenda IP on IP.Pk = EP.Fk_ItensPedidoVenda\n"
    "  left outer join PedidoVenda P on P.Pk = IP.Fk_PedidoVenda\n"
    "  left outer join UnidadeMedida U on U.Pk = IP.Fk_UnidadeMedida\n"
    "  left outer join GradeProduto G on G.Pk = IP.Fk_GradeProdutos\n"
    "where I.Fk_Entregas = :Pk\n"
    "order by I.Pk";

// The second detail of a stop, beside its items. A volume without a packaging type is kept, with a
// null description.
const char* const SqlVolumesEntrega =
    "select V.Pk, V.Fk_Entregas, V.Fk_TipoEmbalagem, V.PesoBruto, V.PesoLiquido, V.Quantidade, V.Marca, V.Numero,\n"
    "  T.Descricao as DescricaoEmbalagem\n"
    "from VolumesEntrega V\n"
    "  left outer join TipoEmbalagem T on T.Pk = V.Fk_TipoEmbalagem\n"
    "where V.Fk_Entregas = :Pk\n"
    "order by V.Pk";

// The orders of the company in situation 2, 6 or 7 (or 1 while it does not
// approve orders) of the customer (0: any) with a planned delivery still to
// schedule, with the order's and the customer's delivery addresses.
const char* const SqlSelecaoPedidos =
    "select P.Pk, P.NumeroPedidoVenda, P.NumeroPedidoCliente, P.DataEmissao, P.DataEntrega, P.FK_Entidades,\n"
    "  P.EnderecoEntrega, P.NumeroEntrega, P.ComplementoEnderecoEntrega, P.BairroEntrega, P.CidadeEntrega,\n"
    "  P.CepEntrega, P.UFEntrega, C.Nome,\n"
    "  A.Endereco as EnderecoCliente, A.Numero as NumeroCliente, A.Complemento as ComplementoCliente,\n"
    "  A.Bairro as BairroCliente, A.Cidade as CidadeCliente, A.CEP as CepCliente, A.SiglaEstado as UFCliente\n"
    "from PedidoVenda P\n"
    "  left outer join Entidades C on C.Pk = P.FK_Entidades\n"
    "  left outer join Proc_EnderecoEntregaEntidade(P.FK_Entidades) A on 1 = 1\n"
    "where P.FK_Empresas = :iFk_Empresas\n"
    "  and (P.FK_SituacaoPedido in (2, 6, 7)\n"
    "    or (P.FK_SituacaoPedido = 1 and coalesce((select first 1 L.AprovacaoPedidoVenda from ConfiguracaoLoja L\n"
    "          where L.FK_Empresas = P.FK_Empresas), 'N') = 'N'))\n"
    "  and (:iFk_Entidades = 0 or P.FK_Entidades = :iFk_Entidades)\n"
    "  and exists (select 1 from ItensPedidoVenda I join EntregaPedidoVenda E on E.FK_ItensPedidoVenda = I.Pk\n"
    "    where I.FK_PedidoVenda = P.Pk and E.SaldoAEntregar > 0)\n"
    "order by P.NumeroPedidoVenda";

// Gives one row for each planned delivery with balance, not one for each item: an item with
// deliveries of balance 10, 5 and 0 appears twice. The balance test is the same as in
// SqlSelecaoPedidos, so an order listed there has rows here, and changing only one of them would
// break that.
const char* const SqlItensSelecao =
    "select I.FK_PedidoVenda, E.CodigoEntrega, E.SaldoAEntregar, cast(I.Pk as integer) as PkItemPedidoVenda,\n"
    "  cast(E.Pk as integer) as PkEntregaPedidoVenda, I.CodigoItem, I.Quantidade, I.DescricaoProduto,\n"
    "  U.CodigoUnidade, G.CodigoProduto\n"
    "from ItensPedidoVenda I\n"
    "  join EntregaPedidoVenda E on E.FK_ItensPedidoVenda = I.Pk\n"
    "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "where I.FK_PedidoVenda = :Pk and E.SaldoAEntregar > 0\n"
    "order by I.CodigoItem, E.CodigoEntrega";

// Finds a column by name, ignoring case, since the names asked for mix upper case and camel case.
// The result is a position among all the columns, nested ones included.
int ColunaDoDeltaProgramacao(const TFieldDefs& Campos, const char* Nome) {
  for (size_t I = 0; I < Campos.size(); ++I)
    if (Utf8::IguaisSemCaixa(Campos[I].Name, Nome)) return static_cast<int>(I);
  // A missing column is an ordinary answer, which the caller tests before using the result as an
  // index.
  return -1;
}

// The index among a row's nested columns of the nested column Nome; -1: none.
int AninhadoDoDeltaProgramacao(const TFieldDefs& Campos, const char* Nome) {
  // Counts only nested columns, because a row keeps its nested rows in a list apart from its
  // values. With the columns PK, DATA, qA and qB, the last two nested, qB is at position 3 among
  // the columns but is number 1 here.
  int N = 0;
  for (const TFieldDef& C : Campos) {
    // The name is tested before the count goes up, so N is still the number of nested columns
    // ahead of this one. A column with the right name that is not nested gives -1.
    if (Utf8::IguaisSemCaixa(C.Name, Nome)) return Aninhado(C) ? N : -1;
    if (Aninhado(C)) ++N;
  }
  return -1;
}

// Gives the new value when the row has new values and the original one otherwise, as with a row
// that carries only what was read. The reference points into the row, so it must not outlive the
// delta.
const TValor& ValorDaLinhaProgramacao(const TLinhaDelta& L, int Coluna) {
  // Static because the function returns a reference: a local null would be gone by the time the
  // caller read it.
  static const TValor Nulo;
  // A position of -1 becomes the largest size_t, fails both bounds tests and so yields the null
  // value.
  const auto C = static_cast<size_t>(Coluna);
  if (!L.Novos.empty() && C < L.Novos.size()) return L.Novos[C];
  return C < L.Originais.size() ? L.Originais[C] : Nulo;
}

// Follows the delivery to its item and on to the order, where the company is recorded. A null
// company or an unknown delivery matches no row, so the answer is false and the caller refuses the
// item.
bool EntregaDaEmpresa(TKvDataBase& Banco, const TValor& Entrega, const TValor& Empresa) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(
      "select 1 from EntregaPedidoVenda E\n"
      "  join ItensPedidoVenda I on I.Pk = E.FK_ItensPedidoVenda\n"
      "  join PedidoVenda P on P.Pk = I.FK_PedidoVenda\n"
      "where E.Pk = :ENTREGA and P.FK_Empresas = :EMPRESA");
  Q.Params().ParamByName("ENTREGA").SetValue(Entrega);
  Q.Params().ParamByName("EMPRESA").SetValue(Empresa);
  Q.Open();
  // Being at the end right after opening means that no row was found. The answer is kept before
  // the query is closed.
  const bool Da = !Q.Eof();
  Q.Close();
  return Da;
}

// Each item written names a planned delivery of an order of its schedule's company.
void ConfereItensProgramacao(const TDelta& Delta, TKvDataBase& Banco) {
  const int Empresa = ColunaDoDeltaProgramacao(Delta.Campos, "FK_EMPRESAS");
  // The stops' column is looked up twice because the two positions differ: this one reaches its
  // column definitions, and the next one picks its rows within each schedule row.
  const int Entregas = ColunaDoDeltaProgramacao(Delta.Campos, "qEntregas");
  const int NestEntregas = AninhadoDoDeltaProgramacao(Delta.Campos, "qEntregas");
  if (Empresa < 0 || Entregas < 0 || NestEntregas < 0) return;
  const TFieldDefs& CamposEntregas = Delta.Campos[static_cast<size_t>(Entregas)].ChildDefs;
  const int Itens = ColunaDoDeltaProgramacao(CamposEntregas, "qItensEntrega");
  const int NestItens = AninhadoDoDeltaProgramacao(CamposEntregas, "qItensEntrega");
  if (Itens < 0 || NestItens < 0) return;
  // This position counts within the item's own columns, two levels down, and is valid only for
  // item rows.
  const int Entrega =
      ColunaDoDeltaProgramacao(CamposEntregas[static_cast<size_t>(Itens)].ChildDefs, "FK_ENTREGAPEDIDOVENDA");
  if (Entrega < 0) return;
  // The status of schedules and stops is not tested, since an item may have changed beneath a
  // parent that did not.
  for (const TLinhaDelta& P : Delta.Linhas) {
    if (static_cast<size_t>(NestEntregas) >= P.Aninhados.size()) continue;
    // Taken from the schedule row being walked, so with two schedules in one delta each item is
    // compared with the company of its own.
    const TValor& DaEmpresa = ValorDaLinhaProgramacao(P, Empresa);
    for (const TLinhaDelta& E : P.Aninhados[static_cast<size_t>(NestEntregas)]) {
      if (static_cast<size_t>(NestItens) >= E.Aninhados.size()) continue;
      for (const TLinhaDelta& I : E.Aninhados[static_cast<size_t>(NestItens)]) {
        // Deleted and unmodified items write no delivery, so they cost no query.
        if (I.Status != TUpdateStatus::usInserted && I.Status != TUpdateStatus::usModified) continue;
        // The new value is the one to test, as it is what will be written; the original may name a
        // different delivery.
        const TValor& Valor = I.Novos[static_cast<size_t>(Entrega)];
        // With no delivery named there is no order whose company could be compared.
        if (Valor.EhNulo()) continue;
        if (!EntregaDaEmpresa(Banco, Valor, DaEmpresa))
          throw std::runtime_error("A entrega do pedido não é da empresa da programação.");
      }
    }
  }
}

DefinicaoQuery DetalheProgramacao(const char* Nome, const char* Sql, const char* Atualizacao, const char* Mestre,
                                  const char* FieldLink) {
  // Puts the stops, items and volumes in the schedule's transaction; only names, text and link
  // vary. The select must filter the link column by :Pk, the key of the master row.
  return {.Nome = Nome,
          .Sql = Sql,
          .Transacao = TrProgramacaoEntrega,
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

}  // namespace

// The names qEntregas and qItensEntrega are also looked up as text in ConfereItensProgramacao, so
// renaming either query means changing it there as well. Items and volumes both hang from
// qEntregas by FK_ENTREGAS. Only the schedule's provider accepts changes, and it carries the
// check; the address and order providers are read-only, and their queries name no update.
extern const DefinicaoModulo DmCadProgramacaoEntrega{
    .Classe = "TRDmCadProgramacaoEntrega",
    .Transacoes = {{TrProgramacaoEntrega}, {TrSelecaoPedidos}},
    .Atualizacoes = {{.Nome = "updProgramacaoEntrega", .Tabela = "PROGRAMACAOENTREGA"},
                     {.Nome = "updEntregas", .Tabela = "ENTREGAS"},
                     {.Nome = "updItensEntrega", .Tabela = "ITENSENTREGA"},
                     {.Nome = "updVolumesEntrega", .Tabela = "VOLUMESENTREGA"}},
    .Queries = {{.Nome = "qProgramacaoEntrega",
                 .Sql = SqlProgramacaoEntrega,
                 .Transacao = TrProgramacaoEntrega,
                 .Atualizacao = "updProgramacaoEntrega"},
                DetalheProgramacao("qEntregas", SqlEntregas, "updEntregas", "qProgramacaoEntrega",
                                   "FK_PROGRAMACAOENTREGA"),
                DetalheProgramacao("qItensEntrega", SqlItensEntrega, "updItensEntrega", "qEntregas", "FK_ENTREGAS"),
                DetalheProgramacao("qVolumesEntrega", SqlVolumesEntrega, "updVolumesEntrega", "qEntregas",
                                   "FK_ENTREGAS"),
                {.Nome = "qEnderecoEntrega",
                 .Sql = "select A.Endereco, A.Numero, A.Complemento, A.Bairro, A.Cidade, A.CEP, A.SiglaEstado\n"
                        "from Proc_EnderecoEntidade(:iPkEntidade, 4, 1) A",
                 .Transacao = TrProgramacaoEntrega},
                {.Nome = "QSelecaoPedidos", .Sql = SqlSelecaoPedidos, .Transacao = TrSelecaoPedidos},
                {.Nome = "QItensPedido",
                 .Sql = SqlItensSelecao,
                 .Transacao = TrSelecaoPedidos,
                 .Mestre = "QSelecaoPedidos",
                 .FieldLink = "FK_PEDIDOVENDA"}},
    .Provedores = {{.Nome = "dspCadProgramacaoEntrega",
                    .DataSet = "qProgramacaoEntrega",
                    .ConfereDelta = ConfereItensProgramacao},
                   {.Nome = "dspEnderecoEntrega",
                    .DataSet = "qEnderecoEntrega",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkEntidade", "ENTIDADES"}}},
                   {.Nome = "dspSelecaoPedidos", .DataSet = "QSelecaoPedidos", .SomenteLeitura = true}},
};
