#pragma once
// The outgoing invoice's rules that need no window: the banner and the
// literals of its row, when it is locked for the fiscal service, when a
// change is refused, the orders it touches, its item limit, whether it makes
// its own receivable and the texts of its save.
#include <optional>
#include <string>
#include <vector>

namespace RegrasNotaSaida {

// The banner over the invoice: its text and colour (none: the button face).
struct TFaixa {
  std::string Texto;
  std::optional<int> Cor;
};
inline constexpr int CorCancelada = 8421631;
inline constexpr int CorComplementar = 14464943;
inline constexpr int CorAjuste = 11264191;
TFaixa Faixa(const std::string& StatusNota, int Finalidade, const std::string& PedidosVenda);
std::string LiteralStatusNFe(const std::string& StatusNota);
std::string LiteralFormaEmissaoNFe(int FormaEmissao);

// What the fiscal service answers about an access key: found, not found by
// the authority's explicit answer, or failed with its reason.
enum class TSituacaoConsulta { Encontrada, NaoEncontrada, Falhou };
struct TConsultaNFe {
  TSituacaoConsulta Situacao = TSituacaoConsulta::Falhou;
  std::string Motivo;
};
inline const char* const MensagemConstaNoServidor =
    "Esta NF-e já consta no Servidor da NF-e.\rPara Ler a Aprovação da NF-e acesse a opção \"Le Aprovação\" no "
    "menu \"NF-e\".";
inline const char* const MensagemFormularioSeguranca =
    "Danfe já foi impresso em Formulário de Segurança não podendo ser alterada a NF-e.";

// The invoice's row as the locks read it.
struct TEstadoNota {
  bool Modelo55 = false;  // the series is of document model 55
  std::string StatusNota;
  int FormaEmissao = 0;
  bool Emitida = false;
  std::string ProtocoloDPEC;
  std::string ChaveNFe;
};
// A model-55 invoice past "N", printed on a security form or in DPEC
// contingency is locked with the answer's message; one with a key must be
// asked (Consultar); any other is free.
struct TBloqueio {
  bool Bloqueada = false;
  bool Consultar = false;
  std::string Mensagem;
};
TBloqueio BloqueioNFe(const TEstadoNota& Nota);
// The query's answer: only "not found" frees the invoice; a failure keeps
// it locked with its reason.
TBloqueio BloqueioPelaConsulta(const TConsultaNFe& Consulta);

// Why a change is refused (empty: allowed), once the lock is passed: the
// status, the print, then the installments that are no longer open.
std::string RecusaAlteracao(const TEstadoNota& Nota, bool ExistemParcelasBaixadas);
inline const char* const MensagemParcelasBaixadas = "Existem Parcelas que não se encontram Em Aberto.";

// The orders' keys appended to the list ("12;15;") once each.
std::string AcrescentaPedidos(std::string Lista, const std::vector<int>& Pedidos);
// The items an invoice may hold by MaximoItensPorVenda (990 when 0).
int MaximoItens(int MaximoItensPorVenda);
// The invoice makes its own receivable: the operation's GeraFinanceiro, and
// for an invoice from orders neither FinanceiroPeloPedido nor the
// operation's FinanceiroPeloCaixa.
bool GeraFinanceiro(bool OperacaoGeraFinanceiro, bool DePedido, bool FinanceiroPeloPedido, bool FinanceiroPeloCaixa);
// The title's document: the invoice number left-padded with zeros to
// Tamanho digits; 0 or a longer number as it stands.
std::string DocumentoTitulo(int CodigoNota, int Tamanho);
// A message that is not blank gets one blank after it.
std::string ComBrancoFinal(const std::string& Mensagem);
// The warning after the invoice was split over pre-printed forms.
std::string MensagemNotasGeradas(const std::string& Codigos);

// The kinds of volumes of the source documents joined by "/": a kind
// (trimmed) whose upper case is already in the joined text's is skipped, an
// empty one too.
std::string JuntaEspecie(const std::string& Juntas, const std::string& Especie);

// The refusal of the boleto and receipt buttons of an NF-e that was not
// transmitted (the status word in double quotes); empty for status "T".
std::string RecusaBoletoNFe(const std::string& StatusNota);
std::string RecusaRecebimentoNFe(const std::string& StatusNota);

}  // namespace RegrasNotaSaida
