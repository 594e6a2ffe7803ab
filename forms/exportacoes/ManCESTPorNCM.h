#pragma once
// "Manutenção de Produtos em Lote - CEST por NCM": the selected products,
// each with the CEST codes its NCM suggests and its status
// (regras/exportacoes/SugestoesCEST); the CEST chosen, suggested or undone
// on one row, the marked rows or the rows of one NCM, and "&Grava" saving
// only the CEST of every changed product in one transaction.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/MudancaCampo.h"
#include "platform/data/Valor.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"
#include "regras/exportacoes/SugestoesCEST.h"

class TManCESTPorNCM : public TForm {
  KV_CLASSE
public:
  explicit TManCESTPorNCM(TComponent* AOwner);
  ~TManCESTPorNCM() override;

  TKvSharedConnection ShCCadProdutos, ShCCEST;
  TKvClientDataSet cdsAlteraCESTPorNCM, cdsCEST, cdsCESTsSugeridos;
  TDataSource dsAlteraCESTPorNCM, dsCESTsSugeridos;
  TKvDbGrid *DBGProdutos, *DBGSugestoes;
  TPanel *PControle, *PEdicao, *PInferior;
  TKvDbLookupComboBox* DbLCBCEST;
  TEdit *EdDescricaoCEST, *EdDescricaoSugestao;
  TButton *BtnMarca, *BtnMarcaTodos, *BtnDesmarcaTodos, *BtnAltera, *BtnConfirmaCorrente, *BtnConfirmaMarcados,
      *BtnCancelaEdicao, *BtnSugereBrancos, *BtnSugereDivergentes, *BtnDesfazMarcados, *BtnSugereMesmoNCM, *BtnGrava,
      *BtnCancela;

  // The products of the selection's parameters (the company's are added).
  void Abre(const std::map<std::string, TValor>& Filtros);
  // The rows and the CEST table read again and every row analysed.
  void CarregaDados();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void Altera();
  void ConfirmaCorrente();
  void ConfirmaMarcados();
  void CancelaEdicao();
  void SugereBrancos();
  void SugereDivergentes();
  void DesfazMarcados();
  void SugereMesmoNCM();
  // The current suggestion chosen for the current product.
  void EscolheSugestao();
  void Grava();
  bool Gravado() const { return FGravado; }

private:
  void CriaControle();
  void CriaEdicao();
  void CriaInferior();
  void Tecla(uint16_t& Key, TShiftState Shift);
  void Editando(bool Sim);
  bool Marcado() const;
  TLinhaCEST LinhaAtual() const;
  // The row's values written to the current record (in edit).
  void EscreveLinha(const TLinhaCEST& Linha);
  // The current row analysed (and left in edit).
  void AnalisaRegistro(bool Forca, bool MantemAntigo);
  void SugestoesDoNCM();
  // Operacao run over every row in NCM order, the changes written back, the
  // current product kept.
  void EmLote(const std::function<void(std::vector<TLinhaCEST>&)>& Operacao);
  std::string DescricaoCEST(const std::string& Codigo) const;

  std::vector<TCESTTabela> FTabela;
  std::unique_ptr<TSugestoesCEST> FSugestoes;
  std::unique_ptr<TMudancaCampo> FMudancaCEST;
  bool FAtualiza = false;
  bool FGravado = false;
};

void AbreManCESTPorNCM(TComponent* Dono, const std::map<std::string, TValor>& Filtros);
