/*
 * Decides from an invoice's stored state what to show for it and whether it may still be changed.
 * BloqueioNFe comes first; when it asks for a query, the answer goes through BloqueioPelaConsulta,
 * and RecusaAlteracao then applies the remaining refusals. The other functions build the order
 * list, document number and texts around saving and collecting. Refusals are returned as text,
 * with an empty string meaning allowed.
 */
#include "regras/faturamento/NotaFiscalSaida.h"

#include <algorithm>

#include "platform/base/Texto.h"

namespace RegrasNotaSaida {

namespace {

// An empty text counts as blank, since all_of is true on an empty range. Only spaces are blank; a
// tab is not.
bool EmBranco(const std::string& Texto) {
  return std::all_of(Texto.begin(), Texto.end(), [](unsigned char C) { return C == ' '; });
}

}  // namespace

// Status outranks finality, so a cancelled complementary invoice shows as cancelled. An ordinary
// invoice shows the first 100 characters of its orders and no colour.
TFaixa Faixa(const std::string& StatusNota, int Finalidade, const std::string& PedidosVenda) {
  if (StatusNota == "C") return {"Nota Cancelada", CorCancelada};
  if (StatusNota == "D") return {"Nota Denegada", CorCancelada};
  if (Finalidade == 2) return {"Nota Complementar", CorComplementar};
  if (Finalidade == 3) return {"Nota de Ajuste", CorAjuste};
  return {Utf8::Copia(PedidosVenda, 0, 100), std::nullopt};
}

std::string LiteralStatusNFe(const std::string& StatusNota) {
  if (StatusNota == "N") return "Não Transmitida";
  if (StatusNota == "T") return "Transmitida";
  if (StatusNota == "C") return "Nota Cancelada";
  if (StatusNota == "D") return "Nota Denegada";
  return "";
}

std::string LiteralFormaEmissaoNFe(int FormaEmissao) {
  static const char* const Literais[] = {"Normal",
                                         "Formulário Segurança - FS",
                                         "Contingência SCAN",
                                         "Contingência ",
                                         "Formulário Segurança DANFE - FS-DA",
                                         "Contingência SVCAN",
                                         "Contingência SVCRS",
                                         "Contingência SVCSP",
                                         "Off Line"};
  // The codes start at 1 and the table at 0, so this range must grow with the table; code 9 reads
  // the last entry.
  if (FormaEmissao < 1 || FormaEmissao > 9) return "";
  return Literais[FormaEmissao - 1];
}

namespace {

// The form of emission counts only once the invoice is printed; until then, choosing a security
// form locks nothing.
bool FormularioSeguranca(const TEstadoNota& Nota) {
  return Nota.Emitida && (Nota.FormaEmissao == 2 || Nota.FormaEmissao == 5);
}

}  // namespace

// The order decides which message the user sees, and the query is asked only when no local reason
// already locks the invoice. Other document models are never locked here.
TBloqueio BloqueioNFe(const TEstadoNota& Nota) {
  if (!Nota.Modelo55) return {};
  if (Nota.StatusNota != "N") return {.Bloqueada = true, .Mensagem = "Esta NF-e já foi transmitida."};
  if (FormularioSeguranca(Nota)) return {.Bloqueada = true, .Mensagem = MensagemFormularioSeguranca};
  if (!EmBranco(Nota.ProtocoloDPEC))
    return {.Bloqueada = true, .Mensagem = "Esta NF-e já foi transmitida em Contingência DPEC."};
  // A key alone proves nothing about transmission, so Bloqueada stays false and the caller must
  // ask before treating the invoice as free.
  if (!EmBranco(Nota.ChaveNFe)) return {.Consultar = true};
  return {};
}

TBloqueio BloqueioPelaConsulta(const TConsultaNFe& Consulta) {
  switch (Consulta.Situacao) {
    case TSituacaoConsulta::NaoEncontrada: return {};
    case TSituacaoConsulta::Encontrada: return {.Bloqueada = true, .Mensagem = MensagemConstaNoServidor};
    case TSituacaoConsulta::Falhou: break;
  }
  // A failed query lands here and locks the invoice, because its state at the authority is
  // unknown. Situacao starts as Falhou, so a query never filled in locks too, with an empty
  // message.
  return {.Bloqueada = true, .Mensagem = Consulta.Motivo};
}

std::string RecusaAlteracao(const TEstadoNota& Nota, bool ExistemParcelasBaixadas) {
  if (Nota.StatusNota == "C") return "Esta Nota Fiscal foi Cancelada não podendo ser alterada.";
  if (Nota.StatusNota == "D") return "Esta Nota Fiscal foi Denegada não podendo ser alterada.";
  // Printing is final only for other models; a printed model 55 is refused just for security
  // forms.
  if (Nota.Emitida && !Nota.Modelo55) return "Nota Fiscal já foi impressa não podendo ser alterada.";
  if (Nota.Modelo55 && FormularioSeguranca(Nota)) return MensagemFormularioSeguranca;
  // Every change re-totals the invoice and its installments, a printed one included.
  if (ExistemParcelasBaixadas) return MensagemParcelasBaixadas;
  return "";
}

std::string AcrescentaPedidos(std::string Lista, const std::vector<int>& Pedidos) {
  for (int Pedido : Pedidos) {
    const std::string Item = std::to_string(Pedido) + ";";
    // The semicolon on both sides makes the match whole: order 12 is not found in ";112;", though
    // "12;" alone would be. Lista grows inside the loop, so repeats within Pedidos are dropped as
    // well, and key 0 is never added.
    if (Pedido != 0 && (";" + Lista).find(";" + Item) == std::string::npos) Lista += Item;
  }
  return Lista;
}

int MaximoItens(int MaximoItensPorVenda) { return MaximoItensPorVenda == 0 ? 990 : MaximoItensPorVenda; }

std::string DocumentoTitulo(int CodigoNota, int Tamanho) {
  std::string Numero = std::to_string(CodigoNota);
  // The length is compared before the unsigned subtraction, which would wrap for a number longer
  // than Tamanho. Invoice 42 at 6 digits gives "000042".
  if (CodigoNota != 0 && static_cast<int>(Numero.size()) < Tamanho)
    Numero.insert(0, static_cast<size_t>(Tamanho) - Numero.size(), '0');
  return Numero;
}

// An invoice from orders makes its receivable only if neither the order nor the cashier does, so
// the same sale is not charged twice.
bool GeraFinanceiro(bool OperacaoGeraFinanceiro, bool DePedido, bool FinanceiroPeloPedido, bool FinanceiroPeloCaixa) {
  return OperacaoGeraFinanceiro && (!DePedido || (!FinanceiroPeloPedido && !FinanceiroPeloCaixa));
}

std::string ComBrancoFinal(const std::string& Mensagem) { return EmBranco(Mensagem) ? Mensagem : Mensagem + " "; }

std::string MensagemNotasGeradas(const std::string& Codigos) {
  return "Geradas notas:" + Codigos + "\r" + "Com o excedente dos itens da nota atual.";
}

std::string JuntaEspecie(const std::string& Juntas, const std::string& Especie) {
  const std::string Aparada = Utf8::Apara(Especie);
  // The search is for text inside the joined list, ignoring case, so "caixa" after "CAIXA/FARDO"
  // adds nothing. The kind is added with its own case kept.
  if (Aparada.empty() || Utf8::Maiusculas(Juntas).find(Utf8::Maiusculas(Aparada)) != std::string::npos) return Juntas;
  return Juntas.empty() ? Aparada : Juntas + "/" + Aparada;
}

namespace {

// Any status besides "C" and "D", a blank one included, reads as not transmitted; callers return
// earlier for "T".
std::string StatusNaoTransmitida(const std::string& StatusNota) {
  if (StatusNota == "C") return "\"Cancelada\".";
  if (StatusNota == "D") return "\"Denegada\".";
  return "\"Não Transmitida\".";
}

}  // namespace

std::string RecusaBoletoNFe(const std::string& StatusNota) {
  if (StatusNota == "T") return "";
  return "Boleto não pode ser Gerado/Impresso pois o Status da Nota Fiscal Eletrônica é " +
         StatusNaoTransmitida(StatusNota);
}

std::string RecusaRecebimentoNFe(const std::string& StatusNota) {
  if (StatusNota == "T") return "";
  return "Recebimento não pode ser realizado por que o Status da Nota Fiscal Eletrônica é " +
         StatusNaoTransmitida(StatusNota);
}

}  // namespace RegrasNotaSaida
