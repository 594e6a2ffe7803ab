#pragma once
// The quotation's rules that need no window: when a quotation may be
// changed or deleted and the refusals, and which quotation form a caller opens.
#include <string>

namespace RegrasOrcamento {

// The situation of every new quotation and of one whose change starts.
constexpr int SituacaoAberta = 2;

// Situations 3 (cancelled), 4 and 5 (turned into orders) cannot be changed.
bool PermiteAlterar(int Situacao);
// Situations 4 and 5 cannot be deleted; a cancelled quotation can.
bool PermiteExcluir(int Situacao);
// The refusals, the situation's description after the line break.
std::string MensagemNaoAltera(const std::string& DescricaoSituacao);
std::string MensagemNaoExclui(const std::string& DescricaoSituacao);

// A customer blocked (block type above 1): its description and, when there
// is one, the block's text; a blocked customer is only warned about when
// AceitaClienteBloqueadoOrcamento is "S".
std::string MensagemClienteBloqueado(const std::string& DescricaoBloqueio, const std::string& TextoBloqueio);
// A customer in situation 2 is refused unless ReativarClientesAutomaticamente is "S".
bool RecusaClienteInativo(int Situacao, bool ReativaAutomaticamente);

// The quotation forms: the full one and the reduced one.
enum class TTelaOrcamento { Completa, Reduzida };
// TipoTelaOrcamento: "N" the full form and "R" the reduced one for every
// caller; any other value the full form from the main window's button and
// the reduced one from every other caller.
TTelaOrcamento TelaOrcamento(const std::string& TipoTelaOrcamento, bool BotaoPrincipal);

}  // namespace RegrasOrcamento
