/*
 * Assembles the SQL of a rental data module at program start and guards the saving of links
 * between rented items and invoice items. Builder functions return query texts for a rental given
 * as a piece of SQL, so the same text serves a stand-alone query with :iPkLocacao and a nested one
 * with :Pk. DMCadLocacao then connects providers, queries and update entries by name, with every
 * query in the one transaction TrLocacao. VinculoDaLocacaoDaEmpresa is called with the delta of
 * the links and throws to refuse it. The text constants must stay above DMCadLocacao, which reads
 * them during its own initialisation.
 */
#include <stdexcept>
#include <string>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/data/Recusas.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The rentals: the rental by select kind within the company with its items
// (what each has moved, P_QTIDESREMESSARETORNO) and billing periods, the
// items' invoice links, the renewal mark, the shipment and return dates,
// the queries of rentals, items, open periods, the renewal chain and the
// linked invoice items, the service invoices made of open periods
// (P_GERANFSERVPORPERIODOLOCACAO, in the read's transaction), and the
// selection of the shipment and return invoices: the customer's rentals (or
// one by key) with the rental they renew and their items.
namespace {

// The other rentals' columns are read as expressions, so that the updates
// write only the rental's own.
const std::string SqlLocacao =
    "select L.Pk, L.FK_Empresas, L.FK_Entidades, L.FK_EntidadesTransportadora, L.FK_LocacaoRenovada,\n"
    "  L.FK_OrigemRenovacao, L.FK_StatusRenovacao, L.Codigo, L.Contato, L.DataInicio, L.DataTermino, L.Observacao,\n"
    "  L.ObservacaoNotaFiscal,\n"
    "  E.Nome as NomeEntidade, S.Descricao as StatusRenovacao,\n"
    "  cast(O.Pk as integer) as PkLocacaoOrigem, cast(O.Codigo as integer) as CodigoLocacaoOrigem,\n"
    "  cast(O.DataInicio as date) as DataInicioLocacaoOrigem, cast(O.DataTermino as date) as DataTerminoLocacaoOrigem,\n"
    "  cast(R.Pk as integer) as PkLocacaoRenovada, cast(R.Codigo as integer) as CodigoLocacaoRenovada,\n"
    "  cast(R.DataInicio as date) as DataInicioLocacaoRenovada,\n"
    "  cast(R.DataTermino as date) as DataTerminoLocacaoRenovada\n"
    "from Locacao L\n"
    "  left outer join Entidades E on E.Pk = L.FK_Entidades\n"
    "  left outer join StatusRenovacao S on S.Pk = L.FK_StatusRenovacao\n"
    "  left outer join Locacao O on O.Pk = L.FK_OrigemRenovacao\n"
    "  left outer join Locacao R on R.FK_OrigemRenovacao = L.Pk\n" +
    CondicaoTipoSelectEmpresa("Locacao", "L", "Codigo");

// What an item has moved is the procedure's: cancelled or denied outgoing
// invoices moved nothing.
const char* const SqlItensLocacao =
    "select I.Pk, I.FK_Locacao, I.FK_GradeProduto, I.Descricao, I.Quantidade, I.ValorUnitario,\n"
    "  I.VlrUnitRemessaRetorno, U.CodigoUnidade as CodUnidadeMedida,\n"
    "  (select Q.nQtdRemessa from P_QtidesRemessaRetorno(I.Pk) Q) as QtdRemessa,\n"
    "  (select Q.nQtdRetornoNFPropria from P_QtidesRemessaRetorno(I.Pk) Q) as QtdRetornoNFPropria,\n"
    "  (select Q.nQtdRetornoNFCliente from P_QtidesRemessaRetorno(I.Pk) Q) as QtdRetornoNFCliente\n"
    "from ItensLocacao I\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
    "  left outer join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
    "where I.FK_LOCACAO = :Pk\n"
    "order by I.Pk";

// FK_NotaFiscalSaida is the period's own column and tells whether it has been invoiced; CodigoNota
// and DataEmissaoNF come from that invoice and are null until then. The left joins are needed for
// this, as an inner join to NotaFiscalSaida would hide the periods still open. SqlPeriodosLocacao
// tests the same column to find them.
const char* const SqlPeriodoCobranca =
    "select P.Pk, P.FK_Locacao, P.DataInicial, P.DataFinal, P.NaoCobrado, P.MotivoIsencao, P.FK_CondicaoPagamento,\n"
    "  P.FK_TipoPagamentoRecebimento, P.FK_NotaFiscalSaida,\n"
    "  C.Descricao as CondicaoPagamento, T.Descricao as TipoPagamentoRecebimento, N.CodigoNota,\n"
    "  N.DataEmissao as DataEmissaoNF\n"
    "from PeriodoCobranca P\n"
    "  left outer join CondicaoPagamento C on C.Pk = P.FK_CondicaoPagamento\n"
    "  left outer join TipoPagamentoRecebimento T on T.Pk = P.FK_TipoPagamentoRecebimento\n"
    "  left outer join NotaFiscalSaida N on N.Pk = P.FK_NotaFiscalSaida\n"
    "where P.FK_LOCACAO = :Pk\n"
    "order by P.DataInicial";

// Each link with, for each of its three invoice items, the invoice's
// number, date and key and the item's number and quantity.
const char* const SqlItensNotaItensLocacao =
    "select L.Pk, L.FK_ItensLocacao, L.FK_ItensNotaRemessa, L.FK_ItensNotaRetornoPropria,\n"
    "  L.FK_ItensNotaRetornoCliente,\n"
    "  NR.CodigoNota as CodigoNotaNFRemessa, IR.CodItem as CodItemINFRemessa, IR.QuantidadeItem as QtideRemessa,\n"
    "  NR.DataEmissao as DataNFRemessa, NR.Pk as PkNFRemessa,\n"
    "  NP.CodigoNota as CodigoNotaNFRetornoPropria, IP.CodItem as CodItemINFRetornoPropria,\n"
    "  IP.QuantidadeItem as QtideRetornoPropria, NP.DataEmissao as DataNFRetornoPropria, NP.Pk as PkNFRetornoPropria,\n"
    "  NC.CodigoNota as CodigoNotaNFRetornoCliente, IC.CodItem as CodItemINFRetornoCliente,\n"
    "  IC.QuantidadeItem as QtideRetornoCliente, NC.DataEmissao as DataNFRetornoCliente, NC.Pk as PkNFRetornoCliente\n"
    "from ItensNotasItensLocacao L\n"
    "  left outer join ItensNotaFiscalSaida IR on IR.Pk = L.FK_ItensNotaRemessa\n"
    "  left outer join NotaFiscalSaida NR on NR.Pk = IR.FK_NotaFiscalSaida\n"
    "  left outer join ItensNotaFiscalSaida IP on IP.Pk = L.FK_ItensNotaRetornoPropria\n"
    "  left outer join NotaFiscalSaida NP on NP.Pk = IP.FK_NotaFiscalSaida\n"
    "  left outer join ItensNotaEntrada IC on IC.Pk = L.FK_ItensNotaRetornoCliente\n"
    "  left outer join NotaFiscalEntrada NC on NC.Pk = IC.FK_NotaFiscalEntrada\n"
    "where L.FK_ItensLocacao = :iPkItensLocacao\n"
    "order by coalesce(NR.DataEmissao, NP.DataEmissao, NC.DataEmissao), L.Pk";

// A rental item's link names one invoice item, of an invoice of the rental's
// company, of the rented variant, that no other link names.
void VinculoDaLocacaoDaEmpresa(const TDelta& Delta, TKvDataBase& Banco) {
  // Describes one kind of link by the names from which the check's SQL is put together, so that
  // one query text serves the three kinds.
  struct TTipoVinculo {
    // The link table's column that holds the invoice item's key. It is both looked up in the delta
    // and used in the search for other links.
    const char* Coluna;
    const char* ItemNota;
    // Used twice in the SQL: as the invoice's table and, after "FK_", as the item's column that
    // points to it. NOTAFISCALSAIDA therefore also gives FK_NOTAFISCALSAIDA.
    const char* Nota;
    // The item's column for the product variant. It is kept per kind because the two item tables
    // spell it differently, with and without a final S.
    const char* Grade;
  };
  // Shipments and the company's own return invoices are both outgoing, so the first two rows
  // differ only in the link column; the customer's return invoice is an incoming one with tables
  // of its own. A further kind would need a row here, a branch in SqlNotasDaLocacao and its
  // columns in SqlItensNotaItensLocacao.
  static const TTipoVinculo Tipos[] = {
      {"FK_ITENSNOTAREMESSA", "ITENSNOTAFISCALSAIDA", "NOTAFISCALSAIDA", "FK_GRADEPRODUTOS"},
      {"FK_ITENSNOTARETORNOPROPRIA", "ITENSNOTAFISCALSAIDA", "NOTAFISCALSAIDA", "FK_GRADEPRODUTOS"},
      {"FK_ITENSNOTARETORNOCLIENTE", "ITENSNOTAENTRADA", "NOTAFISCALENTRADA", "FK_GRADEPRODUTO"}};
  // Finds a field's position without regard to case, since the query writes FK_ItensNotaRemessa
  // and the table above has it in capitals.
  const auto Indice = [&Delta](const char* Nome) {
    for (size_t I = 0; I < Delta.Campos.size(); ++I)
      if (Utf8::IguaisSemCaixa(Delta.Campos[I].Name, Nome)) return I;
    // An absent field gives the number of fields, one past the last valid position. Valor compares
    // positions with the size of the row's values before reading, so this result needs no test of
    // its own.
    return Delta.Campos.size();
  };
  // These two are needed for every link checked and do not depend on its kind, so they are looked
  // up once. The kind's own column is looked up inside the loop.
  const size_t Pk = Indice("PK"), Item = Indice("FK_ITENSLOCACAO");
  for (const TLinhaDelta& L : Delta.Linhas) {
    // A deleted row passes unchecked: taking a link away cannot tie an item to a wrong invoice.
    if (L.Status != TUpdateStatus::usInserted && L.Status != TUpdateStatus::usModified) continue;
    // A modified row's unchanged values are its original ones.
    const auto Valor = [&L](size_t I) {
      // A new value counts when the row has one at this position and it is not null.
      if (I < L.Novos.size() && !L.Novos[I].EhNulo()) return L.Novos[I];
      // Otherwise a modified row falls back on what was read. If only the invoice item changes,
      // FK_ITENSLOCACAO and PK are still found this way and the query gets all its values. An
      // inserted row has nothing to fall back on and yields an empty TValor.
      return L.Status == TUpdateStatus::usModified && I < L.Originais.size() ? L.Originais[I] : TValor();
    };
    // Counts the kinds named by this row alone, so it has to start again at 0 for each row.
    int Nomeados = 0;
    for (const TTipoVinculo& T : Tipos) {
      // The key of the invoice item, in spite of the variable's name; the invoice itself is
      // reached through the item in the SQL.
      const TValor Nota = Valor(Indice(T.Coluna));
      // A null column means the row does not use this kind of link, so there is nothing to ask the
      // database.
      if (Nota.EhNulo()) continue;
      ++Nomeados;
      TKvQuery Q;
      Q.SetDatabase(&Banco);
      // Returns a row only if all the rules hold at once: the invoice item exists and has the
      // rented variant, its invoice is of the rental's company, and no other link has it in the
      // same column. For a shipment the join reads "ITENSNOTAFISCALSAIDA X on X.PK = :NOTA and
      // X.FK_GRADEPRODUTOS = IL.FK_GRADEPRODUTO". "is distinct from" matters when :PK is null, as
      // in a new row without a key: "<>" would then be unknown and no existing link would be
      // found. Only table and column names from Tipos are pasted in; the values are parameters.
      Q.SetSQLText(std::string("select 1 from ITENSLOCACAO IL\n"
                               "  join LOCACAO L on L.PK = IL.FK_LOCACAO\n"
                               "  join ") +
                   T.ItemNota + " X on X.PK = :NOTA and X." + T.Grade + " = IL.FK_GRADEPRODUTO\n" + "  join " + T.Nota +
                   " N on N.PK = X.FK_" + T.Nota + " and N.FK_EMPRESAS = L.FK_EMPRESAS\n" +
                   "where IL.PK = :ITEM and not exists (select 1 from ITENSNOTASITENSLOCACAO O\n" + "  where O." +
                   T.Coluna + " = X.PK and O.PK is distinct from :PK)");
      // Parameters are set by position, in the order in which they first appear in the text: NOTA
      // in the join, ITEM in the "where", PK in the subquery. Moving a clause of the SQL means
      // renumbering these lines.
      Q.Params()[0].SetValue(Nota);
      Q.Params()[1].SetValue(Valor(Item));
      Q.Params()[2].SetValue(Valor(Pk));
      Q.Open();
      // An empty result is a refusal, whichever rule failed, which is why the message names them
      // all together. A null rental item also ends here, since "IL.PK = null" matches nothing.
      const bool Aceito = !Q.Eof();
      Q.Close();
      if (!Aceito)
        throw std::runtime_error(
            "O item locado somente é ligado a um item de nota fiscal da sua empresa, do mesmo"
            " produto e sem outro vínculo.");
    }
    // Checked after the loop, when all kinds have been counted. A row that names both a shipment
    // and a return item reaches 2 and is refused even though each passed on its own; the two
    // belong in separate link rows.
    if (Nomeados > 1) throw std::runtime_error("O vínculo do item locado é com um só item de nota fiscal.");
  }
}

// The issue date of the invoices of one kind of link of the rental's items.
std::string DataDasNotas(const char* Funcao, const char* Coluna, const char* ItemNota, const char* Nota,
                         const char* LigacaoNota, const char* Nome) {
  // The inner joins leave out links whose Coluna is null, so only invoices of the wanted kind
  // count. With shipments issued on days 10 and 15, "max" gives day 15 as UltimaDataRemessa; the
  // two return queries ask for "min" and get the first day. An aggregate without "group by" always
  // gives one row, so a rental without such invoices yields a null date and not an empty result.
  // LigacaoNota is the column that leads from the invoice item to its invoice.
  return std::string("select ") + Funcao + "(N.DataEmissao) as " + Nome + "\n"
         "from ItensNotasItensLocacao L\n"
         "  join ItensLocacao I on I.Pk = L.FK_ItensLocacao\n"
         "  join " + ItemNota + " X on X.Pk = L." + Coluna + "\n"
         "  join " + Nota + " N on N.Pk = X." + LigacaoNota + "\n"
         "where I.FK_Locacao = :iPkLocacao";
}

// The sum of quantity times unit value of the items of rental A (null without items).
std::string TotalItens(const char* A) {
  // A is pasted in as text: with "L.Pk" the sum follows each row of the outer query, with
  // ":iPkLocacao" it is the same on every row. Each product is cast to six decimals before it is
  // added, so 3 x 10.50 and 2 x 4.25 give 31.50 + 8.50 = 40.00. The alias IT must not be used by
  // the outer query for the rental that A names, or the inner one would hide it.
  return std::string("(select sum(cast(IT.Quantidade * IT.ValorUnitario as numeric(18,6))) from ItensLocacao IT\n"
                     "    where IT.FK_Locacao = ") + A + ")";
}

// Each filter stands aside when its parameter is unset: null or the empty date for dates, null or
// 0 for keys, null or an empty text for the description. The company filter has no such way out.
// Date limits are inclusive at both ends. Product and description are tested with "exists", so a
// rental with three matching items still appears once, where a join would repeat it. The casts
// give the parameters a type inside coalesce, where there is no column to take it from.
const std::string SqlConLocacoes =
    "select L.Pk, L.Codigo as CodLocacao, L.DataInicio, L.DataTermino, L.Contato, E.Pk as PkEntidade,\n"
    "  E.Codigo as CodEntidade, E.Nome,\n"
    "  (select T.cTelefone from Proc_TelefoneEntidade(E.Pk, 0, 1) T) as cTelefone,\n"
    "  (select T.cRamal from Proc_TelefoneEntidade(E.Pk, 0, 1) T) as cRamal,\n"
    "  " + TotalItens("L.Pk") + " as TotalLocacao\n"
    "from Locacao L\n"
    "  left outer join Entidades E on E.Pk = L.FK_Entidades\n"
    "where L.FK_Empresas = :iPkEmpresa\n"
    "  and (coalesce(cast(:dInicioInicial as date), date '1899-12-30') = date '1899-12-30'\n"
    "    or L.DataInicio >= :dInicioInicial)\n"
    "  and (coalesce(cast(:dInicioFinal as date), date '1899-12-30') = date '1899-12-30'\n"
    "    or L.DataInicio <= :dInicioFinal)\n"
    "  and (coalesce(cast(:dTerminoInicial as date), date '1899-12-30') = date '1899-12-30'\n"
    "    or L.DataTermino >= :dTerminoInicial)\n"
    "  and (coalesce(cast(:dTerminoFinal as date), date '1899-12-30') = date '1899-12-30'\n"
    "    or L.DataTermino <= :dTerminoFinal)\n"
    "  and (coalesce(cast(:iPkEntidades as integer), 0) = 0 or L.FK_Entidades = :iPkEntidades)\n"
    "  and (coalesce(cast(:iPkStatusRenovacao as integer), 0) = 0 or L.FK_StatusRenovacao = :iPkStatusRenovacao)\n"
    "  and (coalesce(cast(:iPkProduto as integer), 0) = 0 or exists(select 1 from ItensLocacao I\n"
    "    join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "    where I.FK_Locacao = L.Pk and G.FK_Produtos = :iPkProduto))\n"
    "  and (coalesce(cast(:sDescricaoProduto as varchar(500)), '') = '' or exists(select 1 from ItensLocacao I\n"
    "    where I.FK_Locacao = L.Pk\n"
    "      and upper(I.Descricao) containing upper(cast(:sDescricaoProduto as varchar(500)))))\n"
    "order by L.Codigo";

// A period is open when it has no invoice and is not marked as free of charge; a null NaoCobrado
// counts as 'N' and so as chargeable. The join to Locacao is an inner one because the company
// filter needs the rental. dLimiteInicial is compared with the start of the period, inclusive:
// with a limit on day 20, a period from 20 to 30 is listed and one that starts on 21 is not.
// ValorTotalLocacao is the whole rental's value, repeated on each of its periods.
const std::string SqlPeriodosLocacao =
    "select P.Pk, P.DataInicial, P.DataFinal, L.Codigo, L.Pk as PkLocacao, E.Nome as NomeCliente,\n"
    "  C.Descricao as DescricaoCondicaoPagamento, T.Descricao as DescricaoTipoRecebimento,\n"
    "  " + TotalItens("L.Pk") + " as ValorTotalLocacao\n"
    "from PeriodoCobranca P\n"
    "  join Locacao L on L.Pk = P.FK_Locacao\n"
    "  left outer join Entidades E on E.Pk = L.FK_Entidades\n"
    "  left outer join CondicaoPagamento C on C.Pk = P.FK_CondicaoPagamento\n"
    "  left outer join TipoPagamentoRecebimento T on T.Pk = P.FK_TipoPagamentoRecebimento\n"
    "where L.FK_Empresas = :iFk_Empresas and coalesce(P.NaoCobrado, 'N') <> 'S' and P.FK_NotaFiscalSaida is null\n"
    "  and (coalesce(cast(:dLimiteInicial as date), date '1899-12-30') = date '1899-12-30'\n"
    "    or P.DataInicial <= :dLimiteInicial)\n"
    "order by P.DataInicial, L.Codigo";

// The value is the chosen rental's on every row; the counts each row's.
const std::string SqlConLocacaoComRenovacoes =
    "select R.Pk, R.FK_LocacaoRenovada, R.FK_StatusRenovacao, R.FK_Empresas, R.FK_Entidades, R.Codigo, R.Contato,\n"
    "  R.DataInicio, R.DataTermino, R.Observacao, R.sStatusRenovacao,\n"
    "  " + TotalItens(":iPkLocacao") + " as ValorTotalLocacao,\n"
    "  (select count(L.FK_ItensNotaRemessa) from ItensNotasItensLocacao L join ItensLocacao I on I.Pk = L.FK_ItensLocacao\n"
    "    where I.FK_Locacao = R.Pk) as TemNotaRemessa,\n"
    "  (select count(L.FK_ItensNotaRetornoPropria) from ItensNotasItensLocacao L\n"
    "    join ItensLocacao I on I.Pk = L.FK_ItensLocacao where I.FK_Locacao = R.Pk) as TemNotaRetornoPropria,\n"
    "  (select count(L.FK_ItensNotaRetornoCliente) from ItensNotasItensLocacao L\n"
    "    join ItensLocacao I on I.Pk = L.FK_ItensLocacao where I.FK_Locacao = R.Pk) as TemNotaRetornoCliente\n"
    "from P_LocacaoComRenovacoes(:iPkLocacao) R";

// One row per kind of invoice item a link carries, its quantity in that kind's column, of the
// rental the parameter names.
std::string SqlNotasDaLocacao(const std::string& Locacao) {
  // Each branch joins through one of the link's three columns, so a branch sees only links that
  // carry its kind. A shipment of 5 gives the quantities 5, 0, 0 and a customer return of 2 gives
  // 0, 0, 2. The first branch names the result's columns and its casts fix the type of the zeros,
  // so the three lists must keep the same number and order of columns. The last branch goes to the
  // incoming invoice tables, which means PkNF can be the same number for two different invoices.
  // Locacao is pasted in three times, so it must be a parameter's name and not a value.
  return
    "select L.Pk, L.FK_ItensLocacao, I.FK_Locacao, L.FK_ItensNotaRemessa, L.FK_ItensNotaRetornoPropria,\n"
    "  L.FK_ItensNotaRetornoCliente, I.Descricao, N.CodigoNota, N.DataEmissao, N.Pk as PkNF, X.CodItem,\n"
    "  X.QuantidadeItem as QtideRemessa, cast(0 as numeric(18,6)) as QtideRetornoPropria,\n"
    "  cast(0 as numeric(18,6)) as QtideRetornoCliente\n"
    "from ItensNotasItensLocacao L\n"
    "  join ItensLocacao I on I.Pk = L.FK_ItensLocacao\n"
    "  join ItensNotaFiscalSaida X on X.Pk = L.FK_ItensNotaRemessa\n"
    "  join NotaFiscalSaida N on N.Pk = X.FK_NotaFiscalSaida\n"
    "where I.FK_Locacao = " + Locacao + "\n"
    "union\n"
    "select L.Pk, L.FK_ItensLocacao, I.FK_Locacao, L.FK_ItensNotaRemessa, L.FK_ItensNotaRetornoPropria,\n"
    "  L.FK_ItensNotaRetornoCliente, I.Descricao, N.CodigoNota, N.DataEmissao, N.Pk, X.CodItem, 0,\n"
    "  X.QuantidadeItem, 0\n"
    "from ItensNotasItensLocacao L\n"
    "  join ItensLocacao I on I.Pk = L.FK_ItensLocacao\n"
    "  join ItensNotaFiscalSaida X on X.Pk = L.FK_ItensNotaRetornoPropria\n"
    "  join NotaFiscalSaida N on N.Pk = X.FK_NotaFiscalSaida\n"
    "where I.FK_Locacao = " + Locacao + "\n"
    "union\n"
    "select L.Pk, L.FK_ItensLocacao, I.FK_Locacao, L.FK_ItensNotaRemessa, L.FK_ItensNotaRetornoPropria,\n"
    "  L.FK_ItensNotaRetornoCliente, I.Descricao, N.CodigoNota, N.DataEmissao, N.Pk, X.CodItem, 0, 0,\n"
    "  X.QuantidadeItem\n"
    "from ItensNotasItensLocacao L\n"
    "  join ItensLocacao I on I.Pk = L.FK_ItensLocacao\n"
    "  join ItensNotaEntrada X on X.Pk = L.FK_ItensNotaRetornoCliente\n"
    "  join NotaFiscalEntrada N on N.Pk = X.FK_NotaFiscalEntrada\n"
    "where I.FK_Locacao = " + Locacao;
}

// The items of the rental the parameter names.
std::string SqlItensDaLocacao(const std::string& Locacao) {
  // Called with ":iPkLocacao" for the query that stands alone and with ":Pk" for the one nested
  // under the renewal chain. FK_Locacao has to stay in the list, as the nested query is linked to
  // its master by that column. The left join keeps an item without a product variant, with
  // CodigoProduto null.
  return "select I.Pk, I.FK_Locacao, I.FK_GradeProduto, I.Descricao, I.Quantidade, I.ValorUnitario, G.CodigoProduto\n"
         "from ItensLocacao I\n"
         "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
         "where I.FK_Locacao = " + Locacao + "\n"
         "order by I.Pk";
}

// Says that the parameter carries a key of LOCACAO. The name has to match the parameter in the
// query's SQL; the calls here all use the default.
DefinicaoChaveMestre ChaveLocacao(const char* Param = "iPkLocacao") { return {Param, "LOCACAO"}; }

// For providers that only read and whose query takes the rental's key as :iPkLocacao. Queries that
// filter by company instead, such as QConLocacoes and qPeriodosLocacao, have no such parameter, so
// their providers are written out in full.
DefinicaoProvedor LeituraLocacao(const char* Nome, const char* DataSet) {
  // SomenteLeitura and ChavesMestre go together here: the provider takes no changes, and its one
  // parameter is declared as a rental's key.
  return {.Nome = Nome, .DataSet = DataSet, .SomenteLeitura = true, .ChavesMestre = {ChaveLocacao()}};
}

}  // namespace

// Nested queries use :Pk (or :PK) and name their master; qItensNotaItensLocacao does not, and is
// read by item, so its provider spells out the way from the item to its rental through FK_LOCACAO.
// The rental a row renews is found in two ways: SqlLocacao follows the row's own
// FK_OrigemRenovacao, while QSelLocacaoNFRemessaRetorno looks for the rental whose
// FK_LocacaoRenovada points to the row. A renewal has to fill both columns for both queries to
// show it. QFaturaPeriodosLocacao is a "select" that creates invoices, so opening it changes data;
// this is why its provider asks for the insert right and is not marked SomenteLeitura.
extern const DefinicaoModulo DMCadLocacao{
    .Classe = "TRDmCadLocacao",
    .Transacoes = {{"TrLocacao"}},
    .Atualizacoes = {{.Nome = "updLocacao", .Tabela = "LOCACAO"},
                     {.Nome = "updItensLocacao", .Tabela = "ITENSLOCACAO"},
                     {.Nome = "updPeriodoCobranca", .Tabela = "PERIODOCOBRANCA"},
                     {.Nome = "updItensNotaItensLocacao",
                      .Tabela = "ITENSNOTASITENSLOCACAO",
                      .Mestres = {{"FK_ITENSLOCACAO", "ITENSLOCACAO"}}}},
    .Queries =
        {{.Nome = "QLocacao", .Sql = SqlLocacao, .Transacao = "TrLocacao", .Atualizacao = "updLocacao"},
         {.Nome = "QItensLocacao",
          .Sql = SqlItensLocacao,
          .Transacao = "TrLocacao",
          .Atualizacao = "updItensLocacao",
          .Mestre = "QLocacao",
          .FieldLink = "FK_LOCACAO"},
         {.Nome = "QPeriodoCobranca",
          .Sql = SqlPeriodoCobranca,
          .Transacao = "TrLocacao",
          .Atualizacao = "updPeriodoCobranca",
          .Mestre = "QLocacao",
          .FieldLink = "FK_LOCACAO"},
         {.Nome = "qItensNotaItensLocacao",
          .Sql = SqlItensNotaItensLocacao,
          .Transacao = "TrLocacao",
          .Atualizacao = "updItensNotaItensLocacao"},
         {.Nome = "qUpdateLocacaoRenovada",
          .Sql = "update Locacao set FK_StatusRenovacao = 3 where Pk = :iPkLocacao",
          .Transacao = "TrLocacao"},
         {.Nome = "qUltimaDataRemessa",
          .Sql = DataDasNotas("max", "FK_ItensNotaRemessa", "ItensNotaFiscalSaida", "NotaFiscalSaida",
                              "FK_NotaFiscalSaida", "UltimaDataRemessa"),
          .Transacao = "TrLocacao"},
         {.Nome = "qPrimeiraDataRetornoPropria",
          .Sql = DataDasNotas("min", "FK_ItensNotaRetornoPropria", "ItensNotaFiscalSaida", "NotaFiscalSaida",
                              "FK_NotaFiscalSaida", "PrimeiraDataRetornoPropria"),
          .Transacao = "TrLocacao"},
         {.Nome = "qPrimeiraDataRetornoCliente",
          .Sql = DataDasNotas("min", "FK_ItensNotaRetornoCliente", "ItensNotaEntrada", "NotaFiscalEntrada",
                              "FK_NotaFiscalEntrada", "PrimeiraDataRetornoCliente"),
          .Transacao = "TrLocacao"},
         {.Nome = "QConLocacoes", .Sql = SqlConLocacoes, .Transacao = "TrLocacao"},
         {.Nome = "QConItensLocacao", .Sql = SqlItensDaLocacao(":iPkLocacao"), .Transacao = "TrLocacao"},
         {.Nome = "QConLocacao",
          .Sql = "select L.Pk, L.Codigo, L.DataInicio, L.DataTermino, L.Contato, L.FK_Entidades\n"
                 "from Locacao L\n"
                 "where L.Pk = :iPkLocacao",
          .Transacao = "TrLocacao"},
         {.Nome = "qPeriodosLocacao", .Sql = SqlPeriodosLocacao, .Transacao = "TrLocacao"},
         {.Nome = "QFaturaPeriodosLocacao",
          .Sql = "select IPKNOTA from P_GERANFSERVPORPERIODOLOCACAO(:sFk_PeriodosLocacao, :iFk_Empresas)",
          .Transacao = "TrLocacao"},
         {.Nome = "QConLocacaoComRenovacoes", .Sql = SqlConLocacaoComRenovacoes, .Transacao = "TrLocacao"},
         // The chain row's items and invoice items, nested for the query of renewals.
         {.Nome = "QConItensLocacaoRenovacao",
          .Sql = SqlItensDaLocacao(":Pk"),
          .Transacao = "TrLocacao",
          .Mestre = "QConLocacaoComRenovacoes",
          .FieldLink = "FK_LOCACAO"},
         {.Nome = "QNotasDaLocacaoRenovacao",
          .Sql = SqlNotasDaLocacao(":Pk"),
          .Transacao = "TrLocacao",
          .Mestre = "QConLocacaoComRenovacoes",
          .FieldLink = "FK_LOCACAO"},
         {.Nome = "qNotasDaLocacao", .Sql = SqlNotasDaLocacao(":iPkLocacao"), .Transacao = "TrLocacao"},
         {.Nome = "QSelLocacaoNFRemessaRetorno",
          .Sql = "select cast(L.Pk as integer) as Pk, L.Fk_Empresas, L.Fk_Entidades, L.Fk_EntidadesTransportadora,\n"
                 "  L.Codigo, L.DataInicio, L.DataTermino, L.Fk_StatusRenovacao, L.Fk_LocacaoRenovada, L.Contato,\n"
                 "  L.Observacao, E.Nome as NomeEntidade, S.Descricao as StatusRenovacao,\n"
                 "  cast(O.Pk as integer) as PkLocacaoOrigem, O.Codigo as CodigoLocacaoOrigem,\n"
                 "  O.DataInicio as DataInicioLocacaoOrigem, O.DataTermino as DataTerminoLocacaoOrigem\n"
                 "from Locacao L\n"
                 "  left outer join Entidades E on E.Pk = L.Fk_Entidades\n"
                 "  left outer join StatusRenovacao S on S.Pk = L.Fk_StatusRenovacao\n"
                 "  left outer join Locacao O on O.Fk_LocacaoRenovada = L.Pk\n"
                 "where (L.Fk_Entidades = :FK_Entidades and L.Fk_Empresas = :FK_Empresas)\n"
                 "   or L.Pk = :Pk\n"
                 "order by L.Codigo",
          .Transacao = "TrLocacao"},
         {.Nome = "QSelItemLocacaoNFRemessaRetorno",
          .Sql = "select cast(I.Pk as integer) as Pk, I.Fk_GradeProduto, I.Fk_Locacao, I.Descricao, I.Quantidade,\n"
                 "  I.ValorUnitario, I.VlrUnitRemessaRetorno, G.CodigoProduto, U.CodigoUnidade as CodUnidadeMedida,\n"
                 "  (select Q.nQtdRemessa from P_QtidesRemessaRetorno(I.Pk) Q) as nQtdRemessa,\n"
                 "  (select Q.nQtdRetornoNFPropria from P_QtidesRemessaRetorno(I.Pk) Q) as nQtdRetornoNFPropria,\n"
                 "  (select Q.nQtdRetornoNFCliente from P_QtidesRemessaRetorno(I.Pk) Q) as nQtdRetornoNFCliente\n"
                 "from ItensLocacao I\n"
                 "  left outer join GradeProduto G on G.Pk = I.Fk_GradeProduto\n"
                 "  left outer join Produtos P on P.Pk = G.Fk_Produtos\n"
                 "  left outer join UnidadeMedida U on U.Pk = P.Fk_UnidadeEstoque\n"
                 "where I.Fk_Locacao = :PK\n"
                 "order by I.Pk",
          .Transacao = "TrLocacao",
          .Mestre = "QSelLocacaoNFRemessaRetorno",
          .FieldLink = "FK_LOCACAO"}},
    .Provedores = {{.Nome = "dspLocacao", .DataSet = "QLocacao"},
                   {.Nome = "dspItensNotaItensLocacao",
                    .DataSet = "qItensNotaItensLocacao",
                    .ConfereDelta = VinculoDaLocacaoDaEmpresa,
                    .ChavesMestre = {{.Param = "iPkItensLocacao",
                                      .Tabela = "ITENSLOCACAO",
                                      .Acima = {{"FK_LOCACAO", "LOCACAO"}}}}},
                   // Run by the renewal's save, in its transaction.
                   {.Nome = "dspUpdateLocacaoRenovada",
                    .DataSet = "qUpdateLocacaoRenovada",
                    .ChavesMestre = {ChaveLocacao()},
                    .Operacao = TipoDireito::Altera},
                   LeituraLocacao("dspUltimaDataRemessa", "qUltimaDataRemessa"),
                   LeituraLocacao("dspPrimeiraDataRetornoPropria", "qPrimeiraDataRetornoPropria"),
                   LeituraLocacao("dspPrimeiraDataRetornoCliente", "qPrimeiraDataRetornoCliente"),
                   {.Nome = "dspConLocacoes", .DataSet = "QConLocacoes", .SomenteLeitura = true},
                   LeituraLocacao("dspConItensLocacao", "QConItensLocacao"),
                   LeituraLocacao("dspConLocacao", "QConLocacao"),
                   {.Nome = "dspPeriodosLocacao", .DataSet = "qPeriodosLocacao", .SomenteLeitura = true},
                   // The invoices made of the periods: the billing screen's insert right.
                   {.Nome = "dspFaturaPeriodosLocacao",
                    .DataSet = "QFaturaPeriodosLocacao",
                    .Operacao = TipoDireito::Inclui,
                    .FormsDaOperacao = {"FaturaPeriodosLocacao"}},
                   LeituraLocacao("dspConLocacaoComRenovacoes", "QConLocacaoComRenovacoes"),
                   LeituraLocacao("dspNotasDaLocacao", "qNotasDaLocacao"),
                   {.Nome = "dspSelLocacaoNFRemessaRetorno",
                    .DataSet = "QSelLocacaoNFRemessaRetorno",
                    .SomenteLeitura = true}},
};
