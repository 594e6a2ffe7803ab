#pragma once
// The price formation of a quotation item: a quotation of the company and
// one of its items chosen and searched, then the item's formation (one per
// item), started from the item's tax data for the quotation's operation and
// customer, the seller's commission and the final-consumer flag the
// customer's registration gives; its composition may be copied from
// another item's formation.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/produtos/CadFormacaoPreco.h"
#include "platform/base/DataHora.h"

class TKvEditNum;

class TCadFormacaoPrecoOrcamento : public TCadFormacaoPreco {
  KV_CLASSE
public:
  explicit TCadFormacaoPrecoOrcamento(TComponent* AOwner);

  TKvClientDataSet cdsInformacoesProdutoNF, cdsAliquotaIcmsSimples;
  TKvDbLookupComboBox *DBLCBOrcamento, *DBLCBItemOrcamento;
  TEdit* EdEmissao;
  TKvEditNum* EdQuantidadeOrcada;

  // The item searched; 0 in selection.
  int PkItemOrcamento() const { return FItem.Pk; }
  // Another item's composition and phases in place of the formation's.
  void CopiaComposicaoItem();

protected:
  bool Seleciona(int& Chave, int& Produto) override;
  TWinControl& PrimeiroCampoSelecao() override { return *DBLCBOrcamento; }
  bool VendaConsumidorFinal() override;
  bool CopiaInformacoesProduto() override;
  void LeAliquotaIcmsOpPropria() override;

private:
  // What the formation reads of the quotation and the item searched.
  struct TItemFormado {
    int Pk = 0, Entidade = 0, Operacao = 0, Pais = 0, GradeProduto = 0;
    TDateTime Emissao = 0;
    std::string ConsumidorFinal, Cpf, InscricaoEstadual;
    double Comissao = 0, AliquotaIRPJ = 0, AliquotaCSLL = 0;
  };
  void MostraOrcamento();
  void MostraItem();
  void AbreInformacoesProdutoNF();
  void LeAliquotaSimples();

  TItemFormado FItem;
  int FOrcamentoMostrado = 0;
};

// Opens the form; with the keys of a quotation and of one of its items,
// both found, the item is searched at once. 0: the selection.
void AbreCadFormacaoPrecoOrcamento(TComponent* Dono, int PkOrcamento, int PkItemOrcamento);
