/* The generators. Most give the keys of the table whose name follows G_;
   the others are listed apart with what they give. */

create sequence G_ACUMULADORESRELATORIO;
create sequence G_APONTAMENTOPRODUCAO;
create sequence G_AREAS;
create sequence G_AREASRELATORIO;
create sequence G_ATENDIMENTOCLIENTE;
create sequence G_BAIXAPAGARRECEBER;
create sequence G_BOLETOS;
create sequence G_CAMPOSETIQUETA;
create sequence G_CAMPOSEXPORTACAOPRODUTO;
create sequence G_CAMPOSFORMULARIOSELECIONADOS;
create sequence G_CAMPOSMD;
create sequence G_CAMPOSRELATORIO;
create sequence G_CARGOS;
create sequence G_CARTACORRECAO;
create sequence G_CLASSIFICACAOFISCALIPI;
create sequence G_CLIENTEPRODUTO;
create sequence G_COMPOSICAOFORMACAOPRECO;
create sequence G_COMPOSICAOGRADEPRODUTO;
create sequence G_CONFIGEXPORTACAOPRODUTOS;
create sequence G_CONFIGURACAODOCUMENTOS;
create sequence G_CONFIGURACAOETIQUETAS;
create sequence G_CONFIGURACAOFORMULARIOS;
create sequence G_CONTRATOS;
create sequence G_CONTROLECARTAO;
create sequence G_CONTROLECHEQUE;
create sequence G_CONTROLEQUALIDADE;
create sequence G_CONTROLEREQUISICAO;
create sequence G_COTACAO;
create sequence G_DEFINICAOPARCELASPEDIDO;
create sequence G_DESCARREGAMENTOMDF;
create sequence G_DEVOLUCAOVENDA;
create sequence G_DISTRIBUICAODFE;
create sequence G_DOCUMENTOMDF;
create sequence G_EMPRESAS;
create sequence G_ENTIDADES;
create sequence G_ENTREGAS;
create sequence G_EVENTODISTRIBUICAODFE;
create sequence G_EVENTOSCRM;
create sequence G_EXPEDICAONOTAFISCAL;
create sequence G_FASESORDEMPRODUCAO;
create sequence G_FERRAMENTAS;
create sequence G_FORMACAOPRECO;
create sequence G_FUNCIONARIOS;
create sequence G_GNRE;
create sequence G_GRADEPRODUTO;
create sequence G_GRADESPOSSIVEISPRODUTO;
create sequence G_GRUPOEMPRESAS;
create sequence G_GRUPOOBJETOSLOCACAO;
create sequence G_GRUPOPRODUTOS;
create sequence G_IMAGENSETIQUETAS;
create sequence G_IMAGENSFORMULARIOS;
create sequence G_INSUMOSCONSUMIDOS;
create sequence G_ITENSCONTRATO;
create sequence G_ITENSCOTACAO;
create sequence G_ITENSENTREGA;
create sequence G_ITENSFORNECEDORCOTACAO;
create sequence G_ITENSLOCACAO;
create sequence G_ITENSNOTAENTRADA;
create sequence G_ITENSNOTAFISCALSAIDA;
create sequence G_ITENSNOTASITENSLOCACAO;
create sequence G_ITENSPEDIDOCOMPRA;
create sequence G_ITENSPEDIDOMANUTENCAO;
create sequence G_ITENSPEDIDOVENDA;
create sequence G_ITENSPRENOTA;
create sequence G_ITENSVENDEDORNOTA;
create sequence G_ITENSVENDEDORPEDIDO;
create sequence G_LANCAMENTOESTOQUE;
create sequence G_LAYOUTSCUSTOMIZADOS;
create sequence G_LOCACAO;
create sequence G_LOOPFORMULARIOS;
create sequence G_LOTELANCAMENTOSESTOQUE;
create sequence G_LOTEMOVIMENTOCAIXA;
create sequence G_LOTEPRODUTO;
create sequence G_MARCAS;
create sequence G_MASCARAPRODUTO;
create sequence G_MDF;
create sequence G_MOEDAS;
create sequence G_MOVIMENTOCAIXA;
create sequence G_NOTAFISCALENTRADA;
create sequence G_NOTAFISCALSAIDA;
create sequence G_OBJETOSLOCACAO;
create sequence G_OPNOTAFISCAL;
create sequence G_OPNOTAPRODUTO;
create sequence G_ORCAMENTOMANUTENCAO;
create sequence G_ORDEMPRODUCAO;
create sequence G_ORDEMRELATORIO;
create sequence G_PARCPAGARRECEBER;
create sequence G_PEDIDOCOMPRA;
create sequence G_PEDIDOVENDA;
create sequence G_PERIODOCOBRANCA;
create sequence G_PRENOTA;
create sequence G_PRODUTOS;
create sequence G_PROGRAMACAOENTREGA;
create sequence G_PROGRAMACAOPRODUCAO;
create sequence G_RATEIOAREASEMPRESA;
create sequence G_RATEIOCENTROCUSTO;
create sequence G_REGIAO;
create sequence G_REQUISICAO;
create sequence G_TIPOCAMPODINAMICO;
create sequence G_TIPOEMBALAGEM;
create sequence G_TIPOEVENTOCRM;
create sequence G_TIPOSGRADE;
create sequence G_TITULOPAGARRECEBER;
create sequence G_TREINAMENTOS;
create sequence G_UNIDADEMEDIDA;
create sequence G_UNIDADETRANSPORTEMDF;
create sequence G_VALORIZACAOESTOQUE;
create sequence G_VENDEDOR;
create sequence G_VENDEDORNOTAFISCAL;
create sequence G_VENDEDORPEDIDOVENDA;
create sequence G_VOLUMESENTREGA;

/* Keys of tables whose generator has another name. */
create sequence G_ATRIBUTOSGRADEPOSSIVEIS; /* ATRIBUTOSGRADEPOSSIVIESPRODUTO */
create sequence G_ATRIBUTOSTIPOGRADE; /* ATRIBUTOSTIPOSGRADE */
create sequence G_CAMPOSREMESSACNAB; /* CAMPOSEXPORTACAOPRODUTO */
create sequence G_DEFINICAOTITULOSPEDIDO; /* DEFINICAOTITULOPEDIDO */
create sequence G_FORNECEDORESCOTACAO; /* FORNECEDORCOTACAO */
create sequence G_ITENSORCAMENTOS; /* ITENSORCAMENTO */
create sequence G_ORCAMENTOS; /* ORCAMENTO */

/* Keys of report layouts copied by the client. */
create sequence G_KV_LAYOUTSCUSTOMIZADOS;
create sequence G_KV_AREASRELATORIO;
create sequence G_KV_CAMPOSRELATORIO;
create sequence G_KV_ORDEMRELATORIO;
create sequence G_KV_ACUMULADORESRELATORIO;

/* Numbers that are no keys: the automatic product code, the electronic
   invoice batch and the cash receipt. */
create sequence G_CODIGOPRODUTO;
create sequence G_LOTENFE;
create sequence G_NUMERORECEBIMENTOCAIXA;
