/*
 * Collects a period, customer, seller, product and layout in a modal dialog and passes them to the
 * report generator. AbreSelRelatorioCuponsFiscais builds the form, applies the user's rights and
 * only then shows it. BtnImprime runs ImprimeSelecao, which stops if a required input is missing
 * and otherwise sends the parameter lines, the layout key and a title through Imprime.
 */
#include "forms/faturamento/SelRelatorioCuponsFiscais.h"

#include <memory>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "forms/comum/Escopo.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelRelatorioCuponsFiscais, TForm, )

TSelRelatorioCuponsFiscais::TSelRelatorioCuponsFiscais(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelRelatorioCuponsFiscais");
  SetCaption("Seleção para relatório de Notas de Saída");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(420);
  Seguranca = new TKvSeguranca(this);
  // Kept in a member rather than called directly, so the destination can be replaced on a built
  // form without changing ImprimeSelecao.
  Imprime = [](TComponent* Dono, int PkLayout, const std::string& Titulo, const std::vector<std::string>& Parametros) {
    ImprimeLayoutCustomizado(Dono, PkLayout, Titulo, Parametros);
  };

  TDisposicao Disposicao(*this, 100, 16);
  auto* Periodo = new TLabel(this);
  Periodo->SetName("LbPeriodo");
  Periodo->SetCaption("Periodo");
  Disposicao.Campo("", *Periodo);
  Disposicao.Linha();
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Inicial");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "Final");
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes");
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutos");
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 15);

  BtnImprime = Botao(*this, "BtnImprime", "&Imprime");
  BtnImprime->OnClick = [this](TComponent*) { ImprimeSelecao(); };
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela");
  // Makes this the dialog's cancel button, so Escape closes the form without printing.
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  Disposicao.Linha().Campo("", *BtnImprime, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  // Must follow the last placed control, as later rows would not be counted in the height.
  SetClientHeight(Disposicao.Altura());
}

void TSelRelatorioCuponsFiscais::ImprimeSelecao() {
  if (!ValidaCamposObrigatorios(*this)) return;
  const TKvAmbiente& A = KvAmbiente();
  // Company and company group both go, taken from the environment. The customer and seller go
  // through LinhaChave, but the product goes as the text in its box, passed through TextoSql,
  // under the name CodigoFamilia.
  const std::vector<std::string> Linhas{"FK_Empresas=" + std::to_string(A.PkEmpresa()),
                                        "FK_GrupoEmpresas=" + std::to_string(A.PkGrupoEmpresas),
                                        LinhaChave("Fk_Entidades", *DBLCCliente),
                                        LinhaChave("FK_Vendedor", *DBLCVendedor),
                                        LinhaData("DataInicial", *EDInicial),
                                        LinhaData("DataFinal", *EDFinal),
                                        "CodigoFamilia=" + TextoSql(DBLCProduto->LeText())};
  // The title takes the dates as the edits display them, while the parameter lines above format
  // them through LinhaData.
  Imprime(this, ChaveDaCaixa(*DBLCConfiguracao),
          "Relação de Notas de Saida de " + EDInicial->Text() + " a " + EDFinal->Text(), Linhas);
}

void AbreSelRelatorioCuponsFiscais(TComponent* Dono) {
  std::unique_ptr<TSelRelatorioCuponsFiscais> Form(new TSelRelatorioCuponsFiscais(Dono));
  // Needs the finished form, since the rights apply to components the constructor creates, and
  // comes before the dialog is visible.
  Form->Seguranca->AplicaDireitos();
  ExibeModal(*Form);
}
