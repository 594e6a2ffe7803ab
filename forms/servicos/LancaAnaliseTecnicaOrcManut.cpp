// The technical analysis of a maintenance quotation: the quotation register
// opened on one quotation with only its report, delivery days and items
// typed, and the diagnosis's situation written into its history.
#include "forms/servicos/LancaAnaliseTecnicaOrcManut.h"

#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/ui/Forms.h"

extern const DefinicaoTela LancaAnaliseTecnicaOrcManut;

namespace {

const TRegrasLancamentoManutencao RegrasAnaliseTecnica{
    .Escolhas = {{"Em Aberto", 1, {3, 2}, {}},
                 {"Em Diagnostico", 2, {3}, {2}},
                 {"Diagnostico Concluido", 3, {}, {2, 3}}},
    .Datas = {{2, "EDEmDiagnostico", "Em Diagnostico",
               "A Data de Inicio do Diagnostico não pode ser inferior a Data de Emissão do Orçamento.", nullptr},
              {3, "EDDataConclusao", "Concluido em",
               "A Data de Conclusão do Diagnostico não pode ser inferior a Data de Emissão do Orçamento.",
               "A Data de Conclusão do Diagnostico não pode ser inferior a Data de Inicio do Diagnostico."}},
    .Colunas = 3};

TLancaAnaliseTecnicaOrcManut& AnaliseTecnica(TTelaGenerica& T) {
  return dynamic_cast<TLancaAnaliseTecnicaOrcManut&>(T);
}

}  // namespace

TLancaAnaliseTecnicaOrcManut::TLancaAnaliseTecnicaOrcManut(TComponent* Dono)
    : TCadOrcamentoManutencao(Dono, LancaAnaliseTecnicaOrcManut), Lancamento(*this, RegrasAnaliseTecnica) {}

void TLancaAnaliseTecnicaOrcManut::Mostrada() {
  Prepara();
  Lancamento.Prepara();
  if (TWinControl* Dias = ControleDoCampo("QUANTIDADEDIASENTREGA"); Dias && Dias->CanFocus()) FocusControl(Dias);
}

void AbreLancaAnaliseTecnicaOrcManut(TComponent* Dono, int Chave) {
  if (!VerificaDireito("LancaAnaliseTecnicaOrcManut", 2)) return;
  std::unique_ptr<TLancaAnaliseTecnicaOrcManut> Tela(new TLancaAnaliseTecnicaOrcManut(Dono));
  if (!TLancamentoManutencao::AbreDocumento(*Tela, Chave)) return;
  ExibeModal(*Tela);
}

extern const DefinicaoTela LancaAnaliseTecnicaOrcManut = [] {
  DefinicaoTela D = DefinicaoLancamentoManutencao(DefinicaoCadOrcamentoManutencao(), "TLancaAnaliseTecnicaOrcManut",
                                                  "AbreLancaAnaliseTecnicaOrcManut", "chave do orçamento",
                                                  [](TTelaGenerica& T) { AnaliseTecnica(T).Mostrada(); });
  D.Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TLancaAnaliseTecnicaOrcManut(Dono); };
  D.Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
    AbreLancaAnaliseTecnicaOrcManut(Dono, Valores.empty() ? 0 : Valores[0]);
    return 0;
  };
  return D;
}();
