#include <stdexcept>
#include <string>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "server/modules/producao/SqlProducao.h"

// Every input line of a phase, adjustments included, with the incoming
// invoice that brought it and its lots and serial numbers. A line carries
// the client's key; lot and serial rows take their tables' triggers'. A
// line belongs to its phase's order's company. A line of an incoming
// invoice is the invoice's: it is neither written nor given one here.
namespace {

constexpr const char* MensagemLinhaDaNota = "Lancamento realizado pela Nota de Compra";

const std::string SqlInsumosConsumidosDaFase =
    "select I.Pk, I.FK_GradeProduto, I.FK_FasesOrdemProducao, I.FK_ItensNotaEntrada, I.Quantidade, I.Ajuste,\n"
    "  I.EntradaSaida, I.Data, I.PrecoCusto, G.CodigoProduto, G.Descricao, U.CodigoUnidade,\n"
    "  P.ControlaEstoque, P.ControlaLoteProduto, P.ControlaNumeroSerie, NF.Pk as PkNota, NF.CodigoNota\n"
    "from InsumosConsumidos I\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
    "  left outer join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
    "  left outer join ItensNotaEntrada IN_ on IN_.Pk = I.FK_ItensNotaEntrada\n"
    "  left outer join NotaFiscalEntrada NF on NF.Pk = IN_.FK_NotaFiscalEntrada\n"
    "where I.FK_FasesOrdemProducao = :iFK_FaseOrdemProducao";

size_t ColunaDoDeltaDeInsumos(const TDelta& Delta, const char* Nome) {
  for (size_t I = 0; I < Delta.Campos.size(); ++I)
    if (Utf8::IguaisSemCaixa(Delta.Campos[I].Name, Nome)) return I;
  return Delta.Campos.size();
}

bool ValorNaLinhaDeInsumo(const std::vector<TValor>& Valores, size_t Coluna) {
  return Coluna < Valores.size() && !Valores[Coluna].EhNulo();
}

// A line stored with an incoming invoice item, or one the delta gives one,
// is refused, with its lots and serial numbers.
void RecusaLinhaDaNota(const TDelta& Delta, TKvDataBase& Banco) {
  const size_t Pk = ColunaDoDeltaDeInsumos(Delta, "PK"), Item = ColunaDoDeltaDeInsumos(Delta, "FK_ITENSNOTAENTRADA");
  for (const TLinhaDelta& L : Delta.Linhas) {
    if (ValorNaLinhaDeInsumo(L.Novos, Item)) throw std::runtime_error(MensagemLinhaDaNota);
    if (L.Status == TUpdateStatus::usInserted || !ValorNaLinhaDeInsumo(L.Originais, Pk)) continue;
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    Q.SetSQLText("select 1 from INSUMOSCONSUMIDOS where PK = :PK and FK_ITENSNOTAENTRADA is not null");
    Q.Params()[0].SetValue(L.Originais[Pk]);
    Q.Open();
    const bool DaNota = !Q.Eof();
    Q.Close();
    if (DaNota) throw std::runtime_error(MensagemLinhaDaNota);
  }
}

}  // namespace

extern const DefinicaoModulo DMCadInsumosConsumidosOP{
    .Classe = "TRDMCadInsumosConsumidosOP",
    .Transacoes = {{"TrIncumosConsumidos"}},
    .Atualizacoes = {{.Nome = "updInsumosConsumidos",
                      .Tabela = "INSUMOSCONSUMIDOS",
                      .Mestres = {{"FK_FASESORDEMPRODUCAO", "FASESORDEMPRODUCAO"}}},
                     {.Nome = "updMovtoLote", .Tabela = "MOVTOLOTEPRODUTO"},
                     {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"}},
    .Queries = {{.Nome = "QInsumosConsumidos",
                 .Sql = SqlInsumosConsumidosDaFase,
                 .Transacao = "TrIncumosConsumidos",
                 .Atualizacao = "updInsumosConsumidos"},
                {.Nome = "QMovtoLote",
                 .Sql = SqlMovtoLoteDoDocumento("FK_InsumosConsumidos"),
                 .Transacao = "TrIncumosConsumidos",
                 .Atualizacao = "updMovtoLote",
                 .Mestre = "QInsumosConsumidos",
                 .FieldLink = "FK_INSUMOSCONSUMIDOS"},
                {.Nome = "QMovtoNumeroSerie",
                 .Sql = SqlMovtoNumeroSerieDoDocumento("FK_InsumosConsumidos", ColunasNumeroSerieDoInsumo),
                 .Transacao = "TrIncumosConsumidos",
                 .Atualizacao = "updMovtoNumeroSerie",
                 .Mestre = "QInsumosConsumidos",
                 .FieldLink = "FK_INSUMOSCONSUMIDOS"}},
    .Provedores = {{.Nome = "dspInsumosConsumidos",
                    .DataSet = "QInsumosConsumidos",
                    .ConfereDelta = RecusaLinhaDaNota,
                    .ChavesMestre = {ChaveDaFase("iFK_FaseOrdemProducao")}}},
};
