#pragma once
// The SPED Fiscal export's row sets in memory, with the columns the export
// module answers, for the tests of the filling rules.
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fiscal/sped/icmsipi/SPEDFiscal.h"
#include "platform/base/Codificacao.h"
#include "platform/os/Programa.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "regras/exportacoes/GeracaoSpedFiscal.h"
#include "tests/fiscal/sped/ConfereTextoSPED.h"
#include "tests/fiscal/sped/icmsipi/LeiauteICMSIPI.h"

// Columns "Nome" (text), "Nome:i" (integer), "Nome:d" (decimal) and
// "Nome:D" (date, "dd/mm/yyyy").
inline void ColunasSped(TClientDataSet& D, const std::string& Colunas) {
  std::istringstream L(Colunas);
  for (std::string C; L >> C;) {
    const size_t P = C.find(':');
    const std::string Nome = C.substr(0, P);
    const char Tipo = P == std::string::npos ? 't' : C[P + 1];
    TFieldDef F{.Name = Nome};
    if (Tipo == 'i') F.DataType = TFieldType::ftInteger;
    else if (Tipo == 'd') F = {.Name = Nome, .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18};
    else if (Tipo == 'D') F.DataType = TFieldType::ftDate;
    else F = {.Name = Nome, .DataType = TFieldType::ftString, .Size = 2048};
    D.FieldDefs.push_back(F);
  }
  D.CreateDataSet();
}

// A row of the values named; the others null.
inline void LinhaSped(TClientDataSet& D, const std::map<std::string, std::string>& Valores) {
  D.Append();
  for (const auto& [Nome, Valor] : Valores) {
    TField& F = D.FieldByName(Nome);
    if (F.DataType() == TFieldType::ftDate)
      F.SetAsDateTime(EncodeDate(std::stoi(Valor.substr(6, 4)), std::stoi(Valor.substr(3, 2)),
                                 std::stoi(Valor.substr(0, 2))));
    else if (F.DataType() == TFieldType::ftBCD)
      F.SetAsBCD(TDecimal::DeTexto(Valor));
    else
      F.SetAsString(Valor);
  }
  D.Post();
}

inline const char* const ColunasEmpresaSped =
    "Codigo:i CNPJ CPF InscrEstad CCM Nome NomeReduz CodigoMunicipio:i TipoEmpresa Cep Endereco Numero Complemento "
    "Bairro Telefone Fax Email SiglaEstados RC170_IND_APUR:i PerfilSPEDFiscal NomeContador CPFContador CRCContador "
    "CNPJContador CEPContador EnderecoContador NumeroContador BairroContador ComplementoContador TelefoneContador "
    "FaxContador EmailContador CodigoMunicipioContador:i FK_TipoContribuinteIpi:i CodigoTipoContribuinteIpi "
    "PeriodoApuracaoInventario E116_COD_REC";
inline const char* const ColunasEntidadeSped =
    "Codigo:i Nome CNPJ CPF InscricaoEstadual CodigoBacen:i InscricaoSuframa:i CodigoMunicipio:i Endereco Numero "
    "Complemento Bairro CalcExporta";
inline const char* const ColunasProdutoSped =
    "CodigoProduto Descricao CodigoBarra:i FK_TipoCodigoBarras:i AliquotaIcms:d CodigoTipoProduto:i "
    "CodigoClassFiscalIpi CodigoUnidade CalcExporta CalcUnidadeConversao";
inline const char* const ColunasNFSaidaSped =
    "Pk:i EntradaSaida Fk_FinalidadeEmissaoNF:i StatusNota CodigoNota ChaveNFe DataEmissao:D DataSaida:D "
    "TotalNotaSaida:d ValorTotalDesconto:d FK_TipoFrete:i ValorFrete:d ValorSeguro:d ValorDespAcessoria:d "
    "BaseIcms:d TotalIcms:d BaseIcmsSubstTrib:d ValorIcmsSubstTrib:d TotalIpi:d ValorPisMercadorias:d "
    "ValorCofinsMercadorias:d ValorIcmsZFM:d ValorPisZFM:d ValorCofinsZFM:d PlacaVeiculo TotalVolumes:i "
    "TotalPesoLiquido:d TotalPesoBruto:d UFPlacaVeiculo ValorFCPUFDestino:d ValorIcmsInterEstUFDestino:d "
    "ValorIcmsInterEstUFRemetente:d CodigoEntidade:i CodigoModeloDF SerieNotaFiscal QuantidadeParcelas:i "
    "DataVencimento:D TotalMercadorias:d NumeroDI ImportCompletaSimplificada CodigoTransportadora:i";
inline const char* const ColunasNFEntradaSped =
    "Pk:i ModeloNotaFiscal SerieNota CodigoNota ChaveNFe Fk_FinalidadeEmissaoNF:i DataEmissao:D DataLancamento:D "
    "ValorTotal:d ValorDesconto:d FK_TipoFrete:i ValorFrete:d ValorSeguro:d ValorDespAcessoria:d BaseIcms:d "
    "TotalIcms:d BaseIcmsSubTribut:d ValorIcmsSubTribut:d TotalIpi:d ValorPisMercadorias:d ValorCofinsMercadorias:d "
    "TotalPesoLiquido:d TotalPesoBruto:d CodigoEntidade:i QuantidadeParcelas:i DataVencimento:D ValorMercadorias:d "
    "CodigoTransportadora:i";
inline const char* const ColunasItemEntradaSped =
    "CodItem:i CodigoProduto DescricaoProduto QuantidadeItem:d DescontoProporcional:d BaseIcms:d AliquotaIcms:d "
    "ValorIcms:d BaseIcmsSubstTrib:d AliquotaIcmsSubstTrib:d ValorIcmsSubstTrib:d BaseIpi:d AliquotaIpi:d ValorIpi:d "
    "BasePis:d AliquotaPis:d ValorPis:d BaseCofins:d AliquotaCofins:d ValorCofins:d CodigoUnidade ValorItem:d "
    "CodigoSituacaoTributariaIcms:i CodigoNatureza CodigoSituacaoTributariaIpi:i CodigoSituacaoTributariaPis:i "
    "CodigoSituacaoTributariaCofins:i PkLancamentoEstoque:i ApuracaoImpostos Devolucao";
inline const char* const ColunasC190Sped =
    "CodigoSituacaoTributariaIcms:i CodigoNatureza Devolucao AliquotaIcms:d ValorItem:d BaseIcms:d ValorIcms:d "
    "BaseIcmsSubstTrib:d ValorIcmsSubstTrib:d BaseReduzida:d ValorIpi:d";
inline const char* const ColunasParcelaSped = "NumeroDaParcela:i ValorTotal:d DataVencimento:D";

// Every row set with its columns, empty; the details are flat sets that
// stand for the current master row's.
struct TConjuntosSpedTeste {
  TClientDataSet Empresas, Entidades, UnidadeMedida, Produtos, ConversaoUnidadeProduto, ConversaoUnidadeMedida,
      OpNotaFiscal, NFSaida, C190NFSaida, ParcelasNFSaida, NFEntrada, ItensNFEntrada, C190NFEntrada,
      ParcelasNFEntrada, NFeInutilizada, Estados, E210, E310, E510, RegistroInventario, SaldoEstoque, OrdemProducao,
      InsumosConsumidosOP;

  TConjuntosSpedTeste() {
    ColunasSped(Empresas, ColunasEmpresaSped);
    ColunasSped(Entidades, ColunasEntidadeSped);
    ColunasSped(UnidadeMedida, "CodigoUnidade Descricao CalcExporta");
    ColunasSped(Produtos, ColunasProdutoSped);
    ColunasSped(ConversaoUnidadeProduto, "Fator:d CodigoUnidade");
    ColunasSped(ConversaoUnidadeMedida, "Fator:d CodigoUnidAcrescida CodigoUnidReduzida");
    ColunasSped(OpNotaFiscal, "CodigoOpNota:i Descricao");
    ColunasSped(NFSaida, ColunasNFSaidaSped);
    ColunasSped(C190NFSaida, ColunasC190Sped);
    ColunasSped(ParcelasNFSaida, ColunasParcelaSped);
    ColunasSped(NFEntrada, ColunasNFEntradaSped);
    ColunasSped(ItensNFEntrada, ColunasItemEntradaSped);
    ColunasSped(C190NFEntrada, ColunasC190Sped);
    ColunasSped(ParcelasNFEntrada, ColunasParcelaSped);
    ColunasSped(NFeInutilizada, "SerieNotaFiscal CodigoModeloDF NotaInicial:i NotaFinal:i");
    ColunasSped(Estados, "SiglaEstados");
    ColunasSped(E210, "UF EntradaSaida Devolucao ValorIcmSubstTrib:d");
    ColunasSped(E310, "UF ValorFCPUFDestino:d ValorIcmsInterEstUFDestino:d ValorIcmsInterEstUFRemetente:d");
    ColunasSped(E510, "CodigoNatureza CodigoSituacaoTributariaIpi ValorItem:d BaseIpi:d ValorIpi:d");
    ColunasSped(RegistroInventario,
                "iCodigoEstoque:i iFK_TipoEstoque:i sContaContabil sCodigoProduto sCodigoUnidade iCodigoEntidades:i sCNPJEntidades "
                "nSaldoEstoque:d nValorUnitario:d nValorTotalEstoque:d");
    ColunasSped(SaldoEstoque, "iFK_TipoEstoque:i sCodigoProduto iCodigoEntidades:i sCNPJEntidades nSaldoEstoque:d");
    ColunasSped(OrdemProducao,
                "Pk:i Codigo DataInicio:D DataTermino:D FK_EntidadesTercerizada:i CodigoProduto QtdeProduzida:d");
    ColunasSped(InsumosConsumidosOP, "FK_OrdemProducao:i Data:D CodigoProduto Quantidade:d EntradaSaida");
  }
  RegrasSpedFiscal::TConjuntosSpedFiscal Conjuntos() {
    return {Empresas,  Entidades,       UnidadeMedida,  Produtos,     ConversaoUnidadeProduto,
            ConversaoUnidadeMedida, OpNotaFiscal, NFSaida, C190NFSaida, ParcelasNFSaida,
            NFEntrada, ItensNFEntrada,  C190NFEntrada,  ParcelasNFEntrada, &NFeInutilizada,
            &Estados,  &E210,           &E310,          &E510,        &RegistroInventario,
            &SaldoEstoque, &OrdemProducao, &InsumosConsumidosOP};
  }
};

// The file of the month written in a folder of the test's own, as text.
struct TArquivoSped {
  std::string Texto;
  std::vector<std::string> Andamentos;
  Currency Debito, Credito;
  bool Gerado = false;
};

inline TArquivoSped GeraSped(TConjuntosSpedTeste& T, TDateTime Inicio, RegrasSpedFiscal::TOpcoesSpedFiscal Opcoes = {}) {
  namespace fs = std::filesystem;
  using namespace RegrasSpedFiscal;
  const fs::path Pasta = fs::path(PastaDoPrograma()) / "sped-regras";
  fs::create_directories(Pasta);
  fs::remove(Pasta / "SPED.txt");
  SPEDFiscal::TVEZuSPEDFiscal C;
  C.AtribuiOnError([](const std::string&) {});
  TArquivoSped R;
  TPreenchimentoSpedFiscal P(C, T.Conjuntos(), Inicio, UltimoDiaMes(Inicio));
  P.MostraAndamento = [&R](const std::string& A) { R.Andamentos.push_back(A); };
  Opcoes.Pasta = Pasta.string();
  Opcoes.Arquivo = "SPED.txt";
  R.Gerado = GeraSpedFiscal(C, P, T.Empresas, Inicio, UltimoDiaMes(Inicio), Opcoes);
  R.Debito = P.DebitoIcms();
  R.Credito = P.CreditoIcms();
  if (R.Gerado) {
    std::ifstream E(Pasta / "SPED.txt", std::ios::binary);
    R.Texto = Windows1252ParaUtf8(std::string(std::istreambuf_iterator<char>(E), std::istreambuf_iterator<char>()));
  }
  return R;
}

// The lines of the register, without their CR LF.
inline std::vector<std::string> LinhasSped(const std::string& Texto, const std::string& Registro) {
  std::vector<std::string> R;
  for (size_t I = 0; I < Texto.size();) {
    const size_t F = Texto.find("\r\n", I);
    const std::string L = Texto.substr(I, F - I);
    if (L.rfind("|" + Registro + "|", 0) == 0) R.push_back(L);
    if (F == std::string::npos) break;
    I = F + 2;
  }
  return R;
}

// What the structural check of the published layout finds in the file.
inline std::vector<std::string> FalhasSped(const std::string& Texto, TDateTime Inicio, const std::string& Perfil = "A") {
  using namespace RegrasSpedFiscal;
  return ConfereTextoSPED(Texto, LeiauteICMSIPI(),
                          {VersaoLeiaute(UltimoDiaMes(Inicio)) + 1, Perfil, Inicio, UltimoDiaMes(Inicio)});
}
