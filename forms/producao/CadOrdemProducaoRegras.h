#pragma once
// What the production order forms do beyond their definitions: the new
// order's and phase's defaults, the product's inputs and tools copied, the
// quantity with its operations and schedule, the schedule's sums and dates,
// the phase status with the order status it gives, the postings' employees,
// the other costs' total and the save's check.
#include <string>

class TTelaGenerica;
class TKvClientDataSet;

namespace RegrasCadOrdemProducao {

inline constexpr const char* Fase = "cdsFasesOrdemProducao";
inline constexpr const char* Componentes = "cdsComposicaoOrdemProducao";
inline constexpr const char* Ferramentas = "cdsFerramentasOrdemProducao";
inline constexpr const char* Programacao = "cdsProgramacaoProducao";
inline constexpr const char* Apontamentos = "cdsApontamentoProducao";
inline constexpr const char* Funcionarios = "cdsFuncionariosApontamento";
inline constexpr const char* OutrasDespesas = "cdsOutrasDespesas";
inline constexpr const char* Origens = "cdsOrigemProducao";

inline constexpr const char* PerguntaQuantidade =
    "Ao alterar a Quantidade a ser Produzida as Programações serão elimidas.\nConfirma alteração ?";
inline constexpr const char* MensagemMinimoProducao = "Quantidade menor que o Mínimo de Produção do Produto.";
inline constexpr const char* MensagemLimiteAntesEmissao =
    "A Data Limite de Produção não pode ser menor que a Data de Emissão.";
inline constexpr const char* MensagemMateriaPrimaCliente =
    "Somente poderá ser utilizada a matéria prima do estoque cliente se a ordem de produção referir-se a apenas um "
    "cliente";

// The larger of the company's entry and exit quantity decimals.
int Decimais();
// The quantity edits' picture and the quantity columns' format.
void AplicaDecimais(TTelaGenerica& Tela);

void NovaOrdem(TTelaGenerica& Tela);
void NovaFase(TTelaGenerica& Tela);
// A phase of the phase form: open, one operation, factor 1.
void NovaFaseProgramada(TTelaGenerica& Tela);
// The phase form's first schedule row of a phase added.
void FaseIncluida(TTelaGenerica& Tela);
// The phase form's product: the description, and when it changed the inputs, tools and phases.
void ProdutoEscolhidoPorFase(TTelaGenerica& Tela);
// Every phase replaced by the product's registered ones (one of code 1 when none).
void CopiaFasesDoProduto(TTelaGenerica& Tela);
// The phase registration's description copied.
void FaseProducaoEscolhida(TTelaGenerica& Tela);
// The variant's product, code, unit and description; the inputs and tools
// rebuilt from the product; the operations.
void ProdutoEscolhido(TTelaGenerica& Tela);
// Every input and tool row replaced by the product's.
void CopiaComposicaoEFerramentas(TTelaGenerica& Tela);
// The phase's operations from the order quantity and the product's quantity per operation.
void AtualizaOperacoes(TTelaGenerica& Tela);
// Leaving the quantity with another value (Anterior): the minimum, the
// schedule's question and rows (of the current phase), the operations
// and a missing phase but PorFase.
void QuantidadeAlterada(TTelaGenerica& Tela, const std::string& Anterior, bool PorFase);
void ConfereMinimo(TTelaGenerica& Tela);
void ConfereDataLimite(TTelaGenerica& Tela);
void ProducaoInterna(TTelaGenerica& Tela);
void MateriaPrimaCliente(TTelaGenerica& Tela);
// Leaving the phase status with another value: the consumed-input check
// and the order status.
void StatusFaseAlterado(TTelaGenerica& Tela, const std::string& Anterior);

// A new order from the chosen deliveries (cdsItensProgramacao): the product
// with its inputs and tools (and phases, PorFase),
// the limit date, one origin per delivery, their sum, one schedule row (of
// the first phase), and the phase put in production or the
// row's forecast start.
void PreencheDasEntregas(TTelaGenerica& Tela, TKvClientDataSet& Itens, bool PorFase);

// The order's customer chosen (0: cleared): the origins without a document
// take it with the order quantity (one appended when there are none), or,
// cleared, go.
void ClienteDaOrdem(TTelaGenerica& Tela, int Cliente);
// The customer of the order's first origin; 0 when none.
int ClienteDasOrigens(TTelaGenerica& Tela);

// An input's variant chosen: its code and description, its product's stock unit.
void InsumoEscolhido(TTelaGenerica& Tela);
// A tool chosen: its code, internal code and description shown.
void FerramentaEscolhida(TTelaGenerica& Tela);

void NovaProgramacao(TTelaGenerica& Tela);
void IncluiProgramacao(TTelaGenerica& Tela);
void ConfereQuantidadePrevista(TTelaGenerica& Tela);
void ConfereDataPrevista(TTelaGenerica& Tela);
void ProgramacaoGravada(TTelaGenerica& Tela);
// The save's check of the schedule's sum.
void ConfereGravacao(TTelaGenerica& Tela);

void NovoApontamento(TTelaGenerica& Tela);
void FuncionarioEscolhido(TTelaGenerica& Tela);
// The cost again from the times typed.
void HorasFuncionario(TTelaGenerica& Tela);
void ConfereFuncionario(TTelaGenerica& Tela);
void FuncionarioGravado(TTelaGenerica& Tela);
void TotalDespesa(TTelaGenerica& Tela);

}  // namespace RegrasCadOrdemProducao
