#include "forms/vendas/DefinePagtoPedidoVenda.h"

#include <memory>

#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Repeticao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TDefinePagtoPedidoVenda, TForm, )

namespace {

DefinicaoRepeticao LinhasDefinePagto(bool DataDigitada) {
  return {.Nome = "Parcelas",
          .Passo = 28,
          .Colunas = {{.Nome = "EnParcela", .Titulo = "Parc.", .Picture = "99", .Largura = 37, .SoLeitura = true},
                      {.Nome = "EnDias", .Titulo = "Dias", .Picture = "999", .Largura = 50},
                      {.Nome = "EdData", .Titulo = "Data", .Tipo = TTipoCampo::Data, .Largura = 80,
                       .SoLeitura = !DataDigitada},
                      {.Nome = "EnValor", .Titulo = "Valor", .Picture = "99.999.999,99", .Largura = 120}}};
}
const DefinicaoRepeticao& LinhasPagamento(bool DataDigitada) {
  static const DefinicaoRepeticao Lida = LinhasDefinePagto(false), Digitada = LinhasDefinePagto(true);
  return DataDigitada ? Digitada : Lida;
}

TKvEditNum& EditNum(TRepeticao& R, size_t Linha, const char* Coluna) {
  return dynamic_cast<TKvEditNum&>(*R.Controle(static_cast<int>(Linha), Coluna));
}

TDecimal TotalDoPedido(TClientDataSet& Pedido) { return Pedido.FieldByName("TotalLiquido").AsBCD().ComEscala(2); }

TDateTime BaseDoPedido(TClientDataSet& Pedido) {
  return DataBaseParcelas(Pedido.FieldByName("DataEntrega").AsDateTime(),
                          Pedido.FieldByName("DataEmissao").AsDateTime());
}

}  // namespace

TDefinePagtoPedidoVenda::TDefinePagtoPedidoVenda(TComponent* Dono, TClientDataSet& Pedido,
                                                 TClientDataSet& Parcelas, const TFormatoDefinePagto& Formato)
    : TForm(Dono), FFormato(Formato), FModelo(TotalDoPedido(Pedido), BaseDoPedido(Pedido)) {
  SetName(Formato.Nome);
  SetCaption(Formato.Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  FRepeticao = std::make_unique<TRepeticao>(*this, *this, LinhasPagamento(Formato.DataDigitada), 4);
  FModelo.Carrega(Parcelas);
  Mostra();
  TDisposicao D(*this, 0);
  D.Em(8, FRepeticao->Fundo() + 8);
  BotoesConfirmaCancela(*this, D, [this] { Confirma(); });
  SetClientWidth(FRepeticao->Direita() + 8);
  SetClientHeight(D.Altura());
  SetActiveControl(FRepeticao->Controle(0, "EnDias"));
}

TDefinePagtoPedidoVenda::~TDefinePagtoPedidoVenda() = default;

void TDefinePagtoPedidoVenda::LigaLinha(int Indice) {
  const auto Linha = static_cast<size_t>(Indice);
  FRepeticao->Controle(Indice, "EnDias")->OnExit = [this, Linha](TComponent*) { SaiDias(Linha); };
  FRepeticao->Controle(Indice, "EnValor")->OnExit = [this, Linha](TComponent*) { SaiValor(Linha); };
  if (FFormato.DataDigitada)
    FRepeticao->Controle(Indice, "EdData")->OnExit = [this, Linha](TComponent*) { SaiData(Linha); };
}

void TDefinePagtoPedidoVenda::Mostra() {
  FMostrando = true;
  const auto& Linhas = FModelo.Linhas();
  while (static_cast<size_t>(FRepeticao->Quantidade()) < Linhas.size()) LigaLinha(FRepeticao->Adiciona());
  for (int I = 0; I < FRepeticao->Quantidade(); ++I) {
    const bool Usada = static_cast<size_t>(I) < Linhas.size();
    for (const DefinicaoColunaRepeticao& C : LinhasPagamento(FFormato.DataDigitada).Colunas)
      FRepeticao->Controle(I, C.Nome)->SetVisible(Usada);
    if (!Usada) continue;
    const TParcelasDefinePagto::TLinha& L = Linhas[static_cast<size_t>(I)];
    const auto Linha = static_cast<size_t>(I);
    EditNum(*FRepeticao, Linha, "EnParcela").AtribuiAsInteger(L.Numero);
    TKvEditNum& Dias = EditNum(*FRepeticao, Linha, "EnDias");
    if (L.Dias) Dias.AtribuiAsInteger(*L.Dias);
    else Dias.SetText("");
    auto& Data = dynamic_cast<TKvEditDate&>(*FRepeticao->Controle(I, "EdData"));
    if (L.Data) Data.AtribuiValorData(*L.Data);
    else Data.SetText("");
    EditNum(*FRepeticao, Linha, "EnValor").AtribuiAsBCD(L.Valor);
  }
  FMostrando = false;
}

void TDefinePagtoPedidoVenda::SaiDias(size_t Indice) {
  if (FMostrando || Indice >= FModelo.Linhas().size()) return;
  TKvEditNum& Dias = EditNum(*FRepeticao, Indice, "EnDias");
  const int Digitado = static_cast<int>(Dias.LeAsInteger());
  if (FModelo.Linhas()[Indice].Dias == Digitado) return;
  FModelo.DigitaDias(Indice, Digitado);
  FModelo.DiasExit(Indice);
  Mostra();
}

void TDefinePagtoPedidoVenda::SaiData(size_t Indice) {
  if (FMostrando || Indice >= FModelo.Linhas().size()) return;
  auto& Data = dynamic_cast<TKvEditDate&>(*FRepeticao->Controle(static_cast<int>(Indice), "EdData"));
  if (Data.Text().find_first_of("0123456789") == std::string::npos) return;
  FModelo.DataExit(Indice, Data.LeValorData());
  Mostra();
}

void TDefinePagtoPedidoVenda::SaiValor(size_t Indice) {
  if (FMostrando || Indice >= FModelo.Linhas().size()) return;
  TKvEditNum& Valor = EditNum(*FRepeticao, Indice, "EnValor");
  if (Valor.LeAsFloat() == Valor.ValorEntrada()) return;
  const TDecimal Digitado = Valor.LeAsBCD();
  const bool Zero = Digitado.ComEscala(2).EhZero();
  const bool Unica = FModelo.Linhas().size() == 1;
  FModelo.DigitaValor(Indice, Digitado);
  FModelo.ValorExit(Indice);
  Mostra();
  // A 0 removes the row: the focus on the value of the row before it, or
  // on the days of the only one, reset.
  if (Zero) Unica ? FocaLinha(0, "EnDias") : FocaLinha(Indice == 0 ? 0 : Indice - 1, "EnValor");
}

void TDefinePagtoPedidoVenda::FocaLinha(size_t Indice, const char* Coluna) {
  MantemFoco();
  FocusControl(FRepeticao->Controle(static_cast<int>(Indice), Coluna));
}

void TDefinePagtoPedidoVenda::Confirma() {
  if (FModelo.ValoresConferem()) return SetModalResult(mrOk);
  Mensagem(TParcelasDefinePagto::MensagemValorDiferente, 1);
  FocusControl(FRepeticao->Controle(0, "EnDias"));
}

void TDefinePagtoPedidoVenda::Grava(TClientDataSet& Cabecalho, TClientDataSet& Parcelas) const {
  FModelo.GravaParcelas(Cabecalho, Parcelas);
}

bool AbreDefinePagtoPedidoVenda(TComponent* Dono, TClientDataSet& Pedido, TClientDataSet& Cabecalho,
                                TClientDataSet& Parcelas) {
  auto Dialogo = std::make_unique<TDefinePagtoPedidoVenda>(Dono, Pedido, Parcelas);
  if (ExibeModal(*Dialogo) != mrOk) return false;
  Dialogo->Grava(Cabecalho, Parcelas);
  return true;
}
