#pragma once
// "Gerar Nota de Remessa da Locação" / "Gerar Nota de Retorno da Locação"
// (GeraNFRemRetLocacao.cpp): the rentals of a customer, or one rental, with
// each item's rented quantity, what was shipped and brought back and the
// balances; the rentals and items marked with the quantity of each item for
// the invoice, which the invoice form then enters as a user would.
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"

class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvDbEditChar;
class TDBMemo;

class TGeraNFRemRetLocacao : public TTelaGenerica {
public:
  explicit TGeraNFRemRetLocacao(TComponent* Dono);
  ~TGeraNFRemRetLocacao() override;

  // The kind ("REMESSA", else a return) and the rental given (0 none), before
  // the form is shown: the caption and the balance column of the kind.
  void Prepara(const std::string& Tipo, int PkLocacao);
  // When shown: the rental given chosen and searched at once.
  void MostraLocacaoDada();
  bool Confirmado() const { return FConfirmado; }
  const std::string& Tipo() const { return FTipo; }

  TKvSharedConnection ShCLocacao;
  TKvClientDataSet cdsLocacao, cdsItensLocacao;
  TDataSource dsLocacao{&cdsLocacao}, dsItensLocacao{&cdsItensLocacao};
  TKvDbLookupComboBox *DBLCBLocacao = nullptr, *DBLCBEntidade = nullptr;
  TEdit *EDDataInicio = nullptr, *EDDataTermino = nullptr;
  TPanel* PLocacoes = nullptr;
  TKvDbGrid *DBGLocacao = nullptr, *DBGItensLocacao = nullptr;
  TKvDbEditChar* DBECDescricaoProduto = nullptr;
  TDBMemo* DBMMInformacoesAdicionais = nullptr;
  TButton *BtnPesquisa = nullptr, *BtnMarcaDesmarcaLocacao = nullptr, *BtnMarcaDesmarcaItens = nullptr,
          *BtnMarcaTodosItens = nullptr, *BtnDesmarcaTodosItens = nullptr, *BtnAlteraQtdeItens = nullptr,
          *BtnAlteraDescricao = nullptr, *BtnInfAdicionais = nullptr;
  TButton *BtnConfirma = nullptr, *BtnCancela = nullptr, *BtnSair = nullptr;

  // The routines of the buttons.
  void Pesquisa();
  void MarcaDesmarcaLocacao();
  void MarcaDesmarcaItem();
  void MarcaTodosItens(bool Marca);
  void AlteraQuantidade();
  void AlteraDescricao();
  void AlteraInfAdicionais();
  void ConfirmaLocacao();
  void CancelaLocacao();
  void Sai();

  bool LocacaoMarcada() const;
  bool ItemMarcado() const;
  // The marked item that the invoice cannot carry (struck through).
  bool ItemIncompleto() const;

private:
  void CriaItens();
  void CriaControlesSelecao();
  void LocacaoEscolhida();
  bool ClienteAceito();
  void HabilitaSelecao();
  void HabilitaBotoesItens();
  void Tecla(uint16_t& Key, TShiftState Shift);
  void SaiDaEdicao(TWinControl& Controle);
  TDecimal SaldoDoItem() const;
  std::string FTipo = "REMESSA";
  int FPkLocacao = 0;
  int FLocacaoExibida = 0;
  bool FConfirmado = false;
  int FDecimaisQtde = 3;
};

// The dialog of the kind for the rental (0 none), after its access right;
// nullptr when refused. Shown modally by the caller, which reads the
// marked rentals when it was confirmed.
std::unique_ptr<TGeraNFRemRetLocacao> CriaGeraNFRemRetLocacao(TComponent* Dono, const std::string& Tipo, int PkLocacao);
