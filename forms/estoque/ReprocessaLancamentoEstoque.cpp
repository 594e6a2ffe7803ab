// The documents of a period posted to stock again by the database, those of
// the mode's kind (every one of the period: no single document).
#include "forms/estoque/ReprocessaLancamentoEstoque.h"

#include <memory>

#include "Lib/core/KvAmbiente.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/FerramentasEstoque.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/estoque/LancamentoEstoque.h"

// Declared ahead because the two need each other: the class constructor passes the definition to
// its base, and the definition's factory creates the class.
extern const DefinicaoTela ReprocessaLancamentoEstoque;

namespace {

namespace CT = CamposTela;

// Adds to the generic screen the mode it was opened in, which Reprocessa gets back from the screen
// it is handed.
class TReprocessaLancamentoEstoque : public TTelaGenerica {
public:
  TReprocessaLancamentoEstoque(TComponent* Dono, const TModoReprocessamento& Modo)
      : TTelaGenerica(Dono, ReprocessaLancamentoEstoque), Modo(Modo) {
    // Replaces the definition's caption, which is built for mode 'S', with that of the actual
    // mode.
    SetCaption(std::string(CaptionReprocessamento) + Modo.Sufixo);
  }
  // A reference, not a copy: the mode object has to outlive the screen.
  const TModoReprocessamento& Modo;
};

void Reprocessa(TTelaGenerica& Tela) {
  // The cast to a reference throws if the screen is of another class; the factory and the opening
  // function both create this one.
  const TModoReprocessamento& Modo = dynamic_cast<TReprocessaLancamentoEstoque&>(Tela).Modo;
  const TKvClientDataSet& Linha = Tela.DataSet();
  std::vector<std::pair<std::string, TValor>> Parametros{
      {"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
      {"dInicial", TValor::Data(Linha.FieldByName("DataInicial").AsDateTime())},
      {"dFinal", TValor::Data(Linha.FieldByName("DataFinal").AsDateTime())}};
  // Sent only to the modes that ask for it, with 0 as the key of no single document.
  if (Modo.ComOrigem) Parametros.push_back({"iPkOrigem", TValor::Inteiro32(0)});
  if (ExecutaProcedimentoEstoque(Tela, Modo.Provedor, Parametros)) Mensagem("Processo Finalizado.", 2);
}

}  // namespace

// The caption and the factory dereference the mode 'S' without a test, so that letter must stay a
// known mode.
extern const DefinicaoTela ReprocessaLancamentoEstoque{
    .Classe = "TReprocessaLancamentoEstoque",
    .Caption = std::string(CaptionReprocessamento) + ModoReprocessamento('S')->Sufixo,
    .Rotina = "AbreReprocessaLancamentoEstoque",
    .Argumentos = "tipo",
    .Modulo = "DMCadLctoEstoque",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Obrigatorio(CT::Data("DataInicial", "Data Inicial")),
               CT::Obrigatorio(CT::Data("DataFinal", "Data Final", true))},
    .Eventos = {{"TReprocessaLancamentoEstoque", "OnShow", [](TTelaGenerica&) { RelerConfiguracaoLoja(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      return new TReprocessaLancamentoEstoque(Dono, *ModoReprocessamento('S'));
    },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreReprocessaLancamentoEstoque(Dono, "S");
          return 0;
        },
    .Execucao = {.Texto = "Reprocessando Lançamentos.", .Executa = Reprocessa},
};

void AbreReprocessaLancamentoEstoque(TComponent* Dono, const std::string& Modo) {
  // Just the first character counts, and an empty text means 'S'. A letter without a mode opens
  // nothing.
  const TModoReprocessamento* M = ModoReprocessamento(Modo.empty() ? 'S' : Modo.front());
  if (!M) return;
  std::unique_ptr<TReprocessaLancamentoEstoque> Tela(new TReprocessaLancamentoEstoque(Dono, *M));
  if (!Tela->Abre(0)) return;
  Tela->ShowModal();
}
