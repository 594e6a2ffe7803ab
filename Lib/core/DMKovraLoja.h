#pragma once
// The store data module: the settings row of the selected company, the
// datasets of the fixed code tables that the lookup combo boxes read, the
// postal-code dataset, and two small questions of the forms.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"

class TField;

class TDMKovraLoja {
public:
  // On the connections of DMClient(); no dataset is opened here.
  TDMKovraLoja();
  TDMKovraLoja(const TDMKovraLoja&) = delete;
  TDMKovraLoja& operator=(const TDMKovraLoja&) = delete;

  TKvSharedConnection SCTabelasEstaticas;

  TKvClientDataSet cdsTipoEstabelecimento, cdsEstadoCivil, cdsEstados, cdsOrigemMercadoria,
      cdsSituacaoTributariaIcms, cdsSituacaoEntidades, cdsSituacaoPedido, cdsTipoCalculoIcms, cdsTipoComissao,
      cdsTipoConceitoEntidade, cdsTipoEndereco, cdsTipoEnderecoInternet, cdsTipoFrete, cdsTipoTelefone,
      cdsTipoPagamentoRecebimento, cdsSituacaoRequisicao, cdsPrioridadeRequisicao, cdsTipoBloqueioEntidades,
      cdsClassificacaoOpNota, cdsTipoMovtoCaixa, cdsTipoRetornoAtendimento, cdsSituacaoCotacao,
      cdsTabelasDinamicas, cdsSituacaoTributariaIpi, cdsSituacaoTributariaPisCofins, cdsMotivoIsencaoIcms,
      cdsSituacaoTributariaSimples, cdsTipoSaidaProduto, cdsTipoProduto, cdsParentesco, cdsNacionalidade,
      cdsTipoSalario, cdsGrauInstrucao, cdsTipoAfastamento, cdsTipoOcorrenciaFuncionario,
      cdsSituacaoTributariaIss;

  // The store settings row; its parameter FK_EMPRESAS is the environment's
  // company, set before each opening.
  TKvClientDataSet cdsConfiguracaoLoja;
  // The postal-code dataset of the library module, parameter sCep.
  TKvClientDataSet cdsCorreio;

  void cdsConfiguracaoLojaBeforeOpen(TClientDataSet& DataSet);
  // The seller linked to the logged-in user (in the company's group, or the
  // company); 0 when none.
  int VendedorDoUsuario();
  // The IBGE municipality code of a postal code written with or without
  // "-", ",", ".", "/", "(" and ")"; 0 when blank or unknown.
  int CodigoIbgePorCep(const std::string& Cep);
  // cdsCorreio opened on the postal code (digits only). False when the
  // server cannot search postal codes (no postal-code base): the user is
  // told so once while this module lives, the server's text goes to the log.
  bool PesquisaCep(const std::string& Codigo);

private:
  bool FAvisouSemBaseCep = false;
};

// The program's store data module, made by CriaDMKovraLoja at start-up
// after the connection to the server; null before.
TDMKovraLoja* DMKovraLoja();
TDMKovraLoja& CriaDMKovraLoja();
void LiberaDMKovraLoja();

// A column of the store settings row; a closed row or a column the row does
// not have raises EDatabaseError naming it.
TField& CampoConfiguracaoLoja(const std::string& Coluna);
