#include "forms/vendas/FiltroPedidoVenda.h"

#include <memory>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TFiltroPedidoVenda, TForm, )

namespace {

constexpr const char* NomeFiltro = "FiltroPedidoVenda";

bool FiltraVendasDoVendedor() { return CampoConfiguracaoLoja("FiltraVendasDoVendedor").AsString() == "S"; }

int VendedorDoUsuario() { return DMKovraLoja() ? DMKovraLoja()->VendedorDoUsuario() : 0; }

}  // namespace

TFiltroPedidoVenda::TFiltroPedidoVenda(TComponent* AOwner, bool Ativo)
    : TForm(AOwner), Ativo(Ativo), FVendedorDoUsuario(FiltraVendasDoVendedor()) {
  SetName("FiltroPedidoVenda");
  SetCaption("Filtro da Tela de Pedido de Venda ");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(470);
  Seguranca = new TKvSeguranca(this);

  cdsFiltro.FieldDefs = {{.Name = "iPkVendedor", .DataType = TFieldType::ftInteger}};
  cdsFiltro.CreateDataSet();
  cdsFiltro.Append();
  const int Vendedor = FVendedorDoUsuario ? VendedorDoUsuario() : LeFiltroEmpresa(NomeFiltro, "iPkVendedor");
  if (Vendedor != 0) cdsFiltro.FieldByName("iPkVendedor").SetAsInteger(Vendedor);

  TDisposicao D(*this, 110);
  EdUltimosDias = Cria<TKvEditNum>(*this, "EdUltimosDias");
  EdUltimosDias->AtribuiPicture("999");
  EdUltimosDias->AtribuiAsInteger(LeFiltroEmpresa(NomeFiltro, "iUltimosDias"));
  D.Campo("Ultimos \"N\" dias:", *EdUltimosDias, 50);
  D.Linha();
  DBLCVendedor = CriaLookup(this, "DBLCVendedor", "Vendedores", dsFiltro, "iPkVendedor");
  HabilitaEdicao(DBLCVendedor, !FVendedorDoUsuario);
  D.Campo("Vendedor", *DBLCVendedor, 330);
  D.Linha();
  BtnSalvar = Botao(*this, "BtnSalvar", "&Salvar", [this](TComponent*) { Salva(); });
  BtnLimpar = Botao(*this, "BtnLimpar", "&Limpar", [this](TComponent*) { Limpa(); });
  BtnAtiva = Botao(*this, "BtnAtiva", "Ativa ", [this](TComponent*) { Salva(); });
  BtnDesativa = Botao(*this, "BtnDesativa", "Desativa ", [this](TComponent*) {
    this->Ativo = false;
    SetModalResult(mrOk);
  });
  BtnFechar = Botao(*this, "BtnFechar", "&Fechar", [this](TComponent*) { SetModalResult(mrCancel); });
  BtnFechar->SetCancel(true);
  for (TButton* B : {BtnSalvar, BtnLimpar, BtnAtiva, BtnDesativa, BtnFechar}) D.Campo("", *B, 85);
  BtnDesativa->SetEnabled(Ativo);
  BtnAtiva->SetEnabled(!Ativo);
  SetClientHeight(D.Altura());
  SetActiveControl(EdUltimosDias);
}

void TFiltroPedidoVenda::Salva() {
  GravaFiltroEmpresa(NomeFiltro, "iUltimosDias", static_cast<int>(EdUltimosDias->LeAsInteger()));
  GravaFiltroEmpresa(NomeFiltro, "iPkVendedor", FVendedorDoUsuario ? VendedorDoUsuario() : ChaveEscolhida(*DBLCVendedor));
  Ativo = true;
  SetModalResult(mrOk);
}

void TFiltroPedidoVenda::Limpa() {
  EdUltimosDias->AtribuiAsInteger(0);
  if (!FVendedorDoUsuario) cdsFiltro.FieldByName("iPkVendedor").Clear();
  Salva();
}

bool AbreFiltroPedidoVenda(TComponent* Dono, bool& Ativo) {
  std::unique_ptr<TFiltroPedidoVenda> Dialogo(new TFiltroPedidoVenda(Dono, Ativo));
  Dialogo->Seguranca->AplicaDireitos();
  if (Dialogo->ShowModal() != mrOk) return false;
  Ativo = Dialogo->Ativo;
  return true;
}
