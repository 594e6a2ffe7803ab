// The product's barcodes: check digits, uniqueness, the type by the length,
// the barcode built from the code and the check-digit buttons (rules of
// TCadProdutos).
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/CadProdutosRegras.h"
#include "forms/produtos/CodigoProdutoTela.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/produtos/CalculaDigitoCodBarras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/produtos/CodigoProduto.h"

namespace RegrasCadProdutos {

namespace {

// Another product of the company or group with that value in the column.
bool BarrasExiste(TTelaGenerica& Tela, const std::string& Coluna, int64_t Valor) {
  auto Q = ConsultaTela("Produtos.OutroProdutoComBarras." + Coluna);
  const TKvAmbiente& A = KvAmbiente();
  Q->Params.ParamByName("VALOR").Value = TValor::Inteiro64(Valor);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Tela.DataSet().Pk());
  Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(A.PkEmpresa());
  Q->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  Q->Abre();
  return !Q->IsEmpty();
}

// The barcode in the column passes its digit and is no other product's.
bool ValidaBarras(TTelaGenerica& Tela, const char* Barras, const char* Tipo, const char* Coluna) {
  const int64_t Valor = Campo(Tela, Barras).AsLargeInt();
  if (Valor == 0) return true;
  if (!ValidaDigitoCodigoBarras(Campo(Tela, Tipo).AsInteger(), Valor)) return false;
  if (!BarrasExiste(Tela, Coluna, Valor)) return true;
  Mensagem("Código já existe", 1);
  return false;
}

size_t Digitos(TField& F) { return F.AsLargeInt() == 0 ? 0 : std::to_string(F.AsLargeInt()).size(); }

}  // namespace

void SaiDoCodigoBarras(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  TTelaProduto& P = dynamic_cast<TTelaProduto&>(Tela);
  if (!ValidaBarras(Tela, "CodigoBarra", "FK_TipoCodigoBarras", "CODIGOBARRA")) return Tela.MantemFoco();
  const auto Anterior = P.ValoresItens.find("CodigoBarra");
  if (Anterior != P.ValoresItens.end() && Anterior->second != Campo(Tela, "CodigoBarra").AsString()) {
    if (Digitos(Campo(Tela, "CodigoBarra")) == 13) Campo(Tela, "FK_TipoCodigoBarras").SetAsInteger(2);
    AtualizaGradesDoProduto(Tela, "CodigoBarra");
  }
  HabilitaBotoesBarras(Tela);
}

void SaiDoTipoCodigoBarras(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  if (!ValidaDigitoCodigoBarras(Campo(Tela, "FK_TipoCodigoBarras").AsInteger(),
                                Campo(Tela, "CodigoBarra").AsLargeInt()))
    return Tela.MantemFoco();
  HabilitaBotoesBarras(Tela);
}

void SaiDoCodigoBarrasEmbalagem(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  TCadProdutos& P = Produtos(Tela);
  if (!ValidaBarras(Tela, "CodigoBarraEmbalagem", "Fk_TipoCodigoBarrasEmbalagem", "CODIGOBARRAEMBALAGEM"))
    return Tela.MantemFoco();
  TField& Barras = Campo(Tela, "CodigoBarraEmbalagem");
  if (Barras.AsString() == P.BarrasEmbalagemEntrada) return;
  P.BarrasEmbalagemEntrada = Barras.AsString();
  if (Digitos(Barras) == 13) Campo(Tela, "Fk_TipoCodigoBarrasEmbalagem").SetAsInteger(2);
  else if (Digitos(Barras) == 14) Campo(Tela, "Fk_TipoCodigoBarrasEmbalagem").SetAsInteger(4);
}

void SaiDoTipoCodigoBarrasEmbalagem(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  if (!ValidaDigitoCodigoBarras(Campo(Tela, "Fk_TipoCodigoBarrasEmbalagem").AsInteger(),
                                Campo(Tela, "CodigoBarraEmbalagem").AsLargeInt()))
    return Tela.MantemFoco();
  HabilitaBotoesBarras(Tela);
}

void MontaCodigoBarrasDoCodigo(TTelaGenerica& Tela) {
  if (Campo(Tela, "CodigoBarra").AsLargeInt() != 0) return;
  const std::string Barras = CodigoBarrasDosNiveis(dynamic_cast<TTelaProduto&>(Tela).cdsConfigCodigoBarra,
                                                   Campo(Tela, "CodigoProduto").AsString(),
                                                   Campo(Tela, "FK_TipoCodigoBarras").AsInteger());
  if (Barras.empty()) return;
  Campo(Tela, "CodigoBarra").SetAsString(Barras);
}

void HabilitaBotoesBarras(TTelaGenerica& Tela) {
  const bool Edita = Editando(Tela);
  const bool ComDigito = Campo(Tela, "FK_TipoCodigoBarras").AsInteger() != 1;
  if (TSpeedButton* B = dynamic_cast<TTelaProduto&>(Tela).BtnDigitoCodigoBarra) B->SetEnabled(Edita && ComDigito);
  auto* Completa = dynamic_cast<TCadProdutos*>(&Tela);
  if (!Completa) return;
  TCadProdutos& P = *Completa;
  if (P.BtnDigitoCodigoBarraEmbalagem) P.BtnDigitoCodigoBarraEmbalagem->SetEnabled(Edita);
  P.BtnDigitoCodigoBarraGrade->SetEnabled(Edita && ComDigito && Tela.Detalhe("GradeProduto")->Barra->EditandoItem());
}

void SaiDoCodigoBarrasItem(TTelaGenerica& Tela) {
  TKvClientDataSet& Itens = Produtos(Tela).cdsGradeProduto;
  if (Itens.State() != TDataSetState::dsEdit && Itens.State() != TDataSetState::dsInsert) return;
  const int64_t Valor = Itens.FieldByName("CodigoBarra").AsLargeInt();
  if (Valor == 0) return;
  TClientDataSet Outros;
  Itens.CopiaDadosPara(Outros, false);
  bool Existe = Outros.Locate("CodigoBarra", {TValor::Inteiro64(Valor)}, 0);
  if (!Existe) {
    auto Q = ConsultaTela("Produtos.GradeDeOutroPorCodigoBarra");
    const TKvAmbiente& A = KvAmbiente();
    Q->Params.ParamByName("VALOR").Value = TValor::Inteiro64(Valor);
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Tela.DataSet().Pk());
    Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(A.PkEmpresa());
    Q->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
    Q->Abre();
    Existe = !Q->IsEmpty();
  }
  if (!Existe) return;
  Mensagem("Código já existe", 1);
  Tela.MantemFoco();
}

void CalculaDigitoItem(TTelaGenerica& Tela) {
  TKvClientDataSet& Itens = Produtos(Tela).cdsGradeProduto;
  if (Itens.State() != TDataSetState::dsEdit && Itens.State() != TDataSetState::dsInsert) return;
  if (TWinControl* Controle = Tela.Detalhe("GradeProduto")->Controles.at("CODIGOBARRA")) Tela.FocusControl(Controle);
  TField& F = Itens.FieldByName("CodigoBarra");
  const std::string Atual = F.AsLargeInt() == 0 ? std::string() : F.AsString();
  const std::string Novo = AbreCalculaDigitoCodBarras(&Tela, Campo(Tela, "FK_TipoCodigoBarras").AsInteger(), Atual);
  if (Novo != Atual) F.SetAsString(Utf8::Apara(Novo));
}

void CalculaDigito(TTelaGenerica& Tela, const char* Barras, const char* Tipo) {
  if (!Editando(Tela)) return;
  if (TWinControl* Controle = Tela.ControleDoCampo(Barras)) Tela.FocusControl(Controle);
  TField& F = Campo(Tela, Barras);
  const std::string Atual = F.AsLargeInt() == 0 ? std::string() : F.AsString();
  const std::string Novo = AbreCalculaDigitoCodBarras(&Tela, Campo(Tela, Tipo).AsInteger(), Atual);
  if (Novo != Atual) F.SetAsString(Utf8::Apara(Novo));
}

}  // namespace RegrasCadProdutos
