// The execution of a maintenance order: the order register opened on one
// order with only its report and items typed, lots and serial numbers
// demanded while the maintenance runs or is concluded, and the execution's
// situation written into its history.
#include "forms/servicos/ExecucaoServicoManutencao.h"

#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/ui/Forms.h"

// Declared ahead because the constructor passes it to the base class before its definition at the
// end; extern also gives the const object external linkage.
extern const DefinicaoTela ExecucaoServicoManutencao;

namespace {

// The number beside each caption is the status. Statuses 2, 3 and 5 each have an entry in Datas
// with the same number, while 1 has none. Only 3 has a second message, since its date is also held
// against the start of the maintenance.
const TRegrasLancamentoManutencao RegrasExecucaoServico{
    .Escolhas = {{"Em Aberto", 1, {5, 3, 2}, {}},
                 {"Em Manutenção", 2, {5, 3}, {2}},
                 {"Manutenção Concluída", 3, {5}, {2, 3}},
                 {"Cancelada", 5, {}, {5}}},
    .Datas = {{2, "EDEmManutencao", "Inicio Manut.",
               "A Data de Inicio de Manutenção não pode ser inferior a Data de Emissão do Pedido.", nullptr},
              {3, "EDDataConclusao", "Concluido em",
               "A Data de Conclusão da Manutenção não pode ser inferior a Data de Emissão do Pedido.",
               "A Data de Conclusão da Manutenção não pode ser inferior a Data de Inicio da Manutenção."},
              {5, "EDCancelamento", "Cancelado",
               "A Data de Cancelamento não pode ser inferior a Data de Emissão do Pedido.", nullptr}},
    .Colunas = 2};

TExecucaoServicoManutencao& ExecucaoServico(TTelaGenerica& T) { return dynamic_cast<TExecucaoServicoManutencao&>(T); }

}  // namespace

// The base form is built before Lancamento, which receives a reference to it and so must not
// outlive it.
TExecucaoServicoManutencao::TExecucaoServicoManutencao(TComponent* Dono)
    : TCadPedidoManutencao(Dono, ExecucaoServicoManutencao), Lancamento(*this, RegrasExecucaoServico) {}

// Asks Lancamento at each call and keeps no copy of the status; 1 and 5 give false, 2 and 3 give
// true.
bool TExecucaoServicoManutencao::SituacaoExigeLotes() {
  const int S = Lancamento.Situacao();
  return S == 2 || S == 3;
}

void AbreExecucaoServicoManutencao(TComponent* Dono, int Chave) {
  if (!VerificaDireito("ExecucaoServicoManutencao", 2)) return;
  std::unique_ptr<TExecucaoServicoManutencao> Tela(new TExecucaoServicoManutencao(Dono));
  // When the order cannot be opened the unique_ptr destroys the form and nothing is shown.
  if (!TLancamentoManutencao::AbreDocumento(*Tela, Chave)) return;
  ExibeModal(*Tela);
}

// The lambda runs once, at static initialization, and adjusts its own copy of the register's
// definition before it becomes const.
extern const DefinicaoTela ExecucaoServicoManutencao = [] {
  DefinicaoTela D =
      DefinicaoLancamentoManutencao(DefinicaoCadPedidoManutencao(), "TExecucaoServicoManutencao",
                                    "AbreExecucaoServicoManutencao", "chave do pedido", [](TTelaGenerica& T) {
                                      TExecucaoServicoManutencao& E = ExecucaoServico(T);
                                      E.Prepara();
                                      E.Lancamento.Prepara();
                                      E.AjustaBotoesLoteSerie();
                                    });
  // The factory only constructs the form; the check of the user's right and the opening of the
  // order belong to Abertura, which takes the first value as the key, or 0 when none is given.
  D.Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TExecucaoServicoManutencao(Dono); };
  D.Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
    AbreExecucaoServicoManutencao(Dono, Valores.empty() ? 0 : Valores[0]);
    return 0;
  };
  return D;
}();
